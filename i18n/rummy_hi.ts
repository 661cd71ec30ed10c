<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>AccountMenuView</name>
    <message>
        <source>My account</source>
        <translation>मेरा खाता</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>लॉग आउट</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Close menu</source>
        <translation>मेन्यू बंद करें</translation>
    </message>
</context>
<context>
    <name>AccountPanelView</name>
    <message>
        <source>Total cash</source>
        <translation>कुल कैश</translation>
    </message>
    <message>
        <source>In play</source>
        <translation>खेल में</translation>
    </message>
    <message>
        <source>Withdrawable</source>
        <translation>निकासी योग्य</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>कॉइन</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>बोनस %1</translation>
    </message>
    <message>
        <source>Figures as the house last stated them.</source>
        <translation>आँकड़े जैसे सर्वर ने आख़िरी बार बताए।</translation>
    </message>
    <message>
        <source>My account</source>
        <translation>मेरा खाता</translation>
    </message>
</context>
<context>
    <name>ActionButtons</name>
    <message>
        <source>Drop</source>
        <translation>ड्रॉप</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>सॉर्ट</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>ग्रुप</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>फेंकें</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>फ़िनिश</translation>
    </message>
    <message>
        <source>Auto Drop</source>
        <translation>ऑटो ड्रॉप</translation>
    </message>
    <message>
        <source>Share Code</source>
        <translation>कोड शेयर करें</translation>
    </message>
</context>
<context>
    <name>AddCashPanelView</name>
    <message>
        <source>Add Cash</source>
        <translation>कैश जोड़ें</translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation>मौजूदा बैलेंस</translation>
    </message>
    <message>
        <source>Amount to add</source>
        <translation>जोड़ने की राशि</translation>
    </message>
    <message>
        <source>Minimum ₹100</source>
        <translation>कम से कम ₹100</translation>
    </message>
    <message>
        <source>Have a bonus code?</source>
        <translation>बोनस कोड है?</translation>
    </message>
    <message>
        <source>Bonus code</source>
        <translation>बोनस कोड</translation>
    </message>
    <message>
        <source>Enter your code</source>
        <translation>अपना कोड डालें</translation>
    </message>
    <message>
        <source>Add ₹%1</source>
        <translation>₹%1 जोड़ें</translation>
    </message>
    <message>
        <source>Safe and secure</source>
        <translation>सुरक्षित</translation>
    </message>
    <message>
        <source>You pay on the payment page; we never see your card.</source>
        <translation>भुगतान पेज पर होता है; हम आपका कार्ड कभी नहीं देखते।</translation>
    </message>
    <message>
        <source>Instant credit</source>
        <translation>तुरंत जमा</translation>
    </message>
    <message>
        <source>The money reaches your wallet as soon as the payment is done.</source>
        <translation>भुगतान होते ही पैसा आपके वॉलेट में आ जाता है।</translation>
    </message>
    <message>
        <source>Withdraw winnings</source>
        <translation>जीत की राशि निकालें</translation>
    </message>
    <message>
        <source>Verify your KYC and bank account to withdraw.</source>
        <translation>निकासी के लिए KYC और बैंक खाता सत्यापित करें।</translation>
    </message>
</context>
<context>
    <name>AlertPopUp</name>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>AppTextField</name>
    <message>
        <source>Hide</source>
        <translation>छिपाएँ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message>
        <source>%1 password</source>
        <translation>पासवर्ड %1</translation>
    </message>
</context>
<context>
    <name>AppToggle</name>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>On</source>
        <translation>चालू</translation>
    </message>
</context>
<context>
    <name>BankStatementRequestPanelView</name>
    <message>
        <source>Bank Details</source>
        <translation>बैंक विवरण</translation>
    </message>
    <message>
        <source>Account holder name</source>
        <translation>खाताधारक का नाम</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>बैंक का नाम</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>खाता संख्या</translation>
    </message>
    <message>
        <source>IFSC code</source>
        <translation>IFSC कोड</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>शाखा</translation>
    </message>
    <message>
        <source>Proof (cheque or passbook)</source>
        <translation>प्रमाण (चेक या पासबुक)</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>अपलोड</translation>
    </message>
    <message>
        <source>View proof ✓</source>
        <translation>प्रमाण देखें ✓</translation>
    </message>
    <message>
        <source>View proof</source>
        <translation>प्रमाण देखें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Card face down</source>
        <translation>उल्टा पत्ता</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>जोकर</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>हुकुम</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>पान</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ईंट</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>चिड़ी</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>इक्का</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>गुलाम</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>बेगम</translation>
    </message>
    <message>
        <source>King</source>
        <translation>बादशाह</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ChangePasswordPanelView</name>
    <message>
        <source>Change password</source>
        <translation>पासवर्ड बदलें</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>मौजूदा पासवर्ड</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>नया पासवर्ड</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>नए पासवर्ड की पुष्टि</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>CommonWebView</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>ContactUsForm</name>
    <message>
        <source>Contact Us</source>
        <translation>संपर्क करें</translation>
    </message>
    <message>
        <source>How can we help?</source>
        <translation>हम कैसे मदद करें?</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>Tell us what happened</source>
        <translation>बताएँ क्या हुआ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
</context>
<context>
    <name>DeckArea</name>
    <message>
        <source>JOKER</source>
        <translation>जोकर</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>फ़िनिश</translation>
    </message>
    <message>
        <source>Cut joker, %1</source>
        <translation>कटा जोकर, %1</translation>
    </message>
    <message>
        <source>Closed deck</source>
        <translation>बंद गड्डी</translation>
    </message>
    <message>
        <source>Open deck, %1</source>
        <translation>खुली गड्डी, %1</translation>
    </message>
    <message>
        <source>Open deck, empty</source>
        <translation>खुली गड्डी, ख़ाली</translation>
    </message>
    <message>
        <source>Finish slot</source>
        <translation>फ़िनिश खाना</translation>
    </message>
</context>
<context>
    <name>EntryFeeRow</name>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>अभी खेलें</translation>
    </message>
</context>
<context>
    <name>ForgetPasswordOTPView</name>
    <message>
        <source>Check your messages</source>
        <translation>अपने संदेश देखें</translation>
    </message>
    <message>
        <source>We text a 6-digit temporary password to the mobile number registered on your account. It usually arrives within a minute.</source>
        <translation>हम आपके खाते के मोबाइल नंबर पर 6 अंकों का अस्थायी पासवर्ड भेजते हैं। यह अक्सर एक मिनट में आ जाता है।</translation>
    </message>
    <message>
        <source>Nothing yet? Make sure that number is the one in this phone, then send the password again from the forgot-password screen.</source>
        <translation>अब तक नहीं मिला? देखें कि वही नंबर इस फ़ोन में है, फिर पासवर्ड-भूले स्क्रीन से दोबारा भेजें।</translation>
    </message>
    <message>
        <source>I have it</source>
        <translation>मिल गया</translation>
    </message>
</context>
<context>
    <name>ForgotPasswordView</name>
    <message>
        <source>Forgot password</source>
        <translation>पासवर्ड भूल गए</translation>
    </message>
    <message>
        <source>Enter your user name or mobile number. We will text a temporary password to your registered mobile number; sign in with it once, within five minutes, and choose your new password.</source>
        <translation>अपना यूज़र नाम या मोबाइल नंबर डालें। हम आपके रजिस्टर्ड मोबाइल पर एक अस्थायी पासवर्ड भेजेंगे; पाँच मिनट के अंदर उससे एक बार साइन इन करें और नया पासवर्ड चुनें।</translation>
    </message>
    <message>
        <source>User name or mobile number</source>
        <translation>यूज़र नाम या मोबाइल नंबर</translation>
    </message>
    <message>
        <source>Send temporary password</source>
        <translation>अस्थायी पासवर्ड भेजें</translation>
    </message>
    <message>
        <source>Got a text from us?</source>
        <translation>हमारा SMS मिला?</translation>
    </message>
    <message>
        <source>What next</source>
        <translation>आगे क्या</translation>
    </message>
</context>
<context>
    <name>FortuneWheel</name>
    <message>
        <source>Fortune Wheel</source>
        <translation>किस्मत का पहिया</translation>
    </message>
    <message>
        <source>One free spin every few hours. The coins go straight to your wallet.</source>
        <translation>हर कुछ घंटों में एक मुफ़्त स्पिन। कॉइन सीधे आपके वॉलेट में।</translation>
    </message>
    <message>
        <source>Spinning…</source>
        <translation>घूम रहा है…</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>घुमाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>आप जीते</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 कॉइन</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>GameHistoryPanel</name>
    <message>
        <source>Game history</source>
        <translation>गेम इतिहास</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>टेबल</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>देखें</translation>
    </message>
    <message>
        <source>Watch the game at table %1 again</source>
        <translation>टेबल %1 का गेम फिर देखें</translation>
    </message>
</context>
<context>
    <name>GameListView</name>
    <message>
        <source>All Tables</source>
        <translation>सभी टेबल</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>TILES</source>
        <translation>टाइल</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>सूची</translation>
    </message>
    <message>
        <source>⚲  Filter</source>
        <translation>⚲  फ़िल्टर</translation>
    </message>
    <message>
        <source>%1 of %2 table types</source>
        <translation>%2 में से %1 टेबल प्रकार</translation>
    </message>
    <message>
        <source>%1 players  ·  %2 playing now</source>
        <translation>%1 खिलाड़ी  ·  %2 अभी खेल रहे</translation>
    </message>
    <message>
        <source>No tables are open right now.</source>
        <translation>अभी कोई टेबल खुली नहीं है।</translation>
    </message>
    <message>
        <source>No tables match the filter. Change it to see more.</source>
        <translation>फ़िल्टर से कोई टेबल नहीं मिली। और देखने के लिए बदलें।</translation>
    </message>
    <message>
        <source>Filter tables</source>
        <translation>टेबल छाँटें</translation>
    </message>
    <message>
        <source>ENTRY FEE</source>
        <translation>एंट्री फ़ीस</translation>
    </message>
    <message>
        <source>High</source>
        <translation>ऊँची</translation>
    </message>
    <message>
        <source>the top fee</source>
        <translation>सबसे ऊँची फ़ीस</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>in between</source>
        <translation>बीच की</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>कम</translation>
    </message>
    <message>
        <source>the lowest fee</source>
        <translation>सबसे कम फ़ीस</translation>
    </message>
    <message>
        <source>PLAYERS PER TABLE</source>
        <translation>प्रति टेबल खिलाड़ी</translation>
    </message>
    <message>
        <source>players</source>
        <translation>खिलाड़ी</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
</context>
<context>
    <name>GameTypeView</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>PRIVATE TABLE</source>
        <translation>प्राइवेट टेबल</translation>
    </message>
    <message>
        <source>2 PLAYERS</source>
        <translation>2 खिलाड़ी</translation>
    </message>
    <message>
        <source>4 PLAYERS</source>
        <translation>4 खिलाड़ी</translation>
    </message>
    <message>
        <source>6 PLAYERS</source>
        <translation>6 खिलाड़ी</translation>
    </message>
</context>
<context>
    <name>GoogleButton</name>
    <message>
        <source>Google sign-in is unavailable</source>
        <translation>Google साइन इन उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Continue in your browser…</source>
        <translation>ब्राउज़र में जारी रखें…</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Google से जारी रखें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>HandView</name>
    <message>
        <source>Meld</source>
        <translation>मेल्ड</translation>
    </message>
    <message>
        <source>Add the selected cards to this group</source>
        <translation>चुने पत्ते इस ग्रुप में जोड़ें</translation>
    </message>
    <message>
        <source>Dropped hand: show or hide the cards</source>
        <translation>ड्रॉप हाथ: पत्ते दिखाएँ या छिपाएँ</translation>
    </message>
</context>
<context>
    <name>HostedPrivateGamesPanel</name>
    <message>
        <source>Hosted Games</source>
        <translation>आपकी बनाई टेबलें</translation>
    </message>
    <message>
        <source>You have not hosted a private table yet.</source>
        <translation>आपने अभी तक कोई प्राइवेट टेबल नहीं बनाई।</translation>
    </message>
</context>
<context>
    <name>InquiryFormView</name>
    <message>
        <source>Get a Quote</source>
        <translation>कोटेशन पाएँ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>ई-मेल</translation>
    </message>
    <message>
        <source>Mobile number</source>
        <translation>मोबाइल नंबर</translation>
    </message>
    <message>
        <source>WhatsApp number</source>
        <translation>WhatsApp नंबर</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>बजट</translation>
    </message>
    <message>
        <source>How soon</source>
        <translation>कितनी जल्दी</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>समाधान</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>और जानकारी</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
</context>
<context>
    <name>KYCPanelView</name>
    <message>
        <source>KYC Verification</source>
        <translation>KYC सत्यापन</translation>
    </message>
    <message>
        <source>Verify your identity to withdraw winnings</source>
        <translation>जीत की राशि निकालने के लिए पहचान सत्यापित करें</translation>
    </message>
    <message>
        <source>Aadhaar number</source>
        <translation>आधार नंबर</translation>
    </message>
    <message>
        <source>12-digit number</source>
        <translation>12 अंकों का नंबर</translation>
    </message>
    <message>
        <source>PAN</source>
        <translation>पैन</translation>
    </message>
    <message>
        <source>Your documents are verified. Contact support to change them.</source>
        <translation>आपके दस्तावेज़ सत्यापित हैं। बदलने के लिए सहायता से संपर्क करें।</translation>
    </message>
    <message>
        <source>Add clear pictures of both sides of your Aadhaar card and of your PAN card. JPEG or PNG.</source>
        <translation>आधार कार्ड के दोनों ओर और पैन कार्ड की साफ़ तस्वीरें जोड़ें। JPEG या PNG।</translation>
    </message>
    <message>
        <source>Aadhaar front</source>
        <translation>आधार आगे</translation>
    </message>
    <message>
        <source>Aadhaar back</source>
        <translation>आधार पीछे</translation>
    </message>
    <message>
        <source>PAN card</source>
        <translation>पैन कार्ड</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
</context>
<context>
    <name>LobbyView</name>
    <message>
        <source>Cash tables</source>
        <translation>कैश टेबल</translation>
    </message>
    <message>
        <source>Practice tables</source>
        <translation>अभ्यास टेबल</translation>
    </message>
    <message>
        <source>Practice chips</source>
        <translation>अभ्यास चिप्स</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>कॉइन</translation>
    </message>
    <message>
        <source>Cash balance</source>
        <translation>कैश बैलेंस</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Fortune wheel</source>
        <translation>किस्मत का पहिया</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>संपर्क करें</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>कैसे खेलें</translation>
    </message>
    <message>
        <source>My profile</source>
        <translation>मेरी प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>मेन्यू</translation>
    </message>
    <message>
        <source>CASH</source>
        <translation>कैश</translation>
    </message>
    <message>
        <source>PRACTICE</source>
        <translation>अभ्यास</translation>
    </message>
    <message>
        <source>PRACTICE TABLES · FREE CHIPS</source>
        <translation>अभ्यास टेबल · मुफ़्त चिप्स</translation>
    </message>
    <message>
        <source>Last game: %1</source>
        <translation>पिछला गेम: %1</translation>
    </message>
    <message>
        <source>All Tables</source>
        <translation>सभी टेबल</translation>
    </message>
    <message>
        <source>Tournaments</source>
        <translation>टूर्नामेंट</translation>
    </message>
    <message>
        <source>Private Table</source>
        <translation>प्राइवेट टेबल</translation>
    </message>
    <message>
        <source>My Running Games</source>
        <translation>मेरे चालू गेम</translation>
    </message>
    <message>
        <source>Offer %1 of %2</source>
        <translation>पेशकश %1 / %2</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Welcome to Rummy</source>
        <translation>रमी में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Sign in with your user name and password</source>
        <translation>यूज़र नाम और पासवर्ड से साइन इन करें</translation>
    </message>
    <message>
        <source>Sign in with your mobile number</source>
        <translation>अपने मोबाइल नंबर से साइन इन करें</translation>
    </message>
    <message>
        <source>Mobile number</source>
        <translation>मोबाइल नंबर</translation>
    </message>
    <message>
        <source>10-digit mobile number</source>
        <translation>10 अंकों का मोबाइल नंबर</translation>
    </message>
    <message>
        <source>Get OTP</source>
        <translation>OTP पाएँ</translation>
    </message>
    <message>
        <source>User name or mobile number</source>
        <translation>यूज़र नाम या मोबाइल नंबर</translation>
    </message>
    <message>
        <source>Your user name</source>
        <translation>आपका यूज़र नाम</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>आपका पासवर्ड</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>साइन इन</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>पासवर्ड भूल गए?</translation>
    </message>
    <message>
        <source>Use mobile number and OTP</source>
        <translation>मोबाइल नंबर और OTP से</translation>
    </message>
    <message>
        <source>Sign in with password</source>
        <translation>पासवर्ड से साइन इन</translation>
    </message>
    <message>
        <source>or</source>
        <translation>या</translation>
    </message>
    <message>
        <source>Play as guest</source>
        <translation>मेहमान बनकर खेलें</translation>
    </message>
    <message>
        <source>New here?</source>
        <translation>नए हैं?</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>खाता बनाएँ</translation>
    </message>
</context>
<context>
    <name>MeldPanel</name>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
    <message>
        <source>Take back this meld</source>
        <translation>यह मेल्ड वापस लें</translation>
    </message>
</context>
<context>
    <name>MessageLine</name>
    <message>
        <source>Declare</source>
        <translation>डिक्लेयर</translation>
    </message>
</context>
<context>
    <name>NotificationPanel</name>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>No notifications yet.</source>
        <translation>अभी कोई सूचना नहीं।</translation>
    </message>
    <message>
        <source>Read ✓</source>
        <translation>पढ़ा ✓</translation>
    </message>
    <message>
        <source>Mark read</source>
        <translation>पढ़ा हुआ</translation>
    </message>
</context>
<context>
    <name>OnGoingGameList</name>
    <message>
        <source>My Running Games</source>
        <translation>मेरे चालू गेम</translation>
    </message>
    <message>
        <source>You have no running games. Pick a table in the lobby to start one.</source>
        <translation>आपका कोई गेम चालू नहीं है। शुरू करने के लिए लॉबी में टेबल चुनें।</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>जुड़ें</translation>
    </message>
</context>
<context>
    <name>PictureDialog</name>
    <message>
        <source>Choose a picture</source>
        <translation>तस्वीर चुनें</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png)</source>
        <translation>तस्वीरें (*.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>PictureSlot</name>
    <message>
        <source>No picture</source>
        <translation>तस्वीर नहीं</translation>
    </message>
    <message>
        <source>Tap to add</source>
        <translation>जोड़ने के लिए छुएँ</translation>
    </message>
</context>
<context>
    <name>PlayTimePanel</name>
    <message>
        <source>Play Time</source>
        <translation>खेल का समय</translation>
    </message>
    <message>
        <source>Played today</source>
        <translation>आज खेला</translation>
    </message>
    <message>
        <source>Remind me to take a break every</source>
        <translation>ब्रेक लेने की याद दिलाएँ हर</translation>
    </message>
    <message>
        <source>Daily limit</source>
        <translation>रोज़ की सीमा</translation>
    </message>
    <message>
        <source>Today&apos;s limit is reached: new tables open again tomorrow. A game you are in plays on.</source>
        <translation>आज की सीमा पूरी: नई टेबलें कल फिर खुलेंगी। चालू गेम चलता रहेगा।</translation>
    </message>
    <message>
        <source>Reminders come between deals, never during your turn. With a limit set, no new table starts once it is reached.</source>
        <translation>याद डीलों के बीच आती है, आपकी बारी में कभी नहीं। सीमा तय हो तो उसके बाद नई टेबल शुरू नहीं होती।</translation>
    </message>
</context>
<context>
    <name>PrivateTableGameSelectionView</name>
    <message>
        <source>Choose a game for your table</source>
        <translation>अपनी टेबल के लिए गेम चुनें</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>पॉइंट्स</translation>
    </message>
    <message>
        <source>101 Pool</source>
        <translation>101 पूल</translation>
    </message>
    <message>
        <source>201 Pool</source>
        <translation>201 पूल</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>डील्स</translation>
    </message>
</context>
<context>
    <name>PrivateTableView</name>
    <message>
        <source>Private Table</source>
        <translation>प्राइवेट टेबल</translation>
    </message>
    <message>
        <source>Play with friends: create a table and share its code, or join with one.</source>
        <translation>दोस्तों के साथ खेलें: टेबल बनाकर कोड भेजें, या कोड से जुड़ें।</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>टेबल बनाएँ</translation>
    </message>
    <message>
        <source>Host a table and invite</source>
        <translation>टेबल बनाएँ और बुलाएँ</translation>
    </message>
    <message>
        <source>Join Table</source>
        <translation>टेबल से जुड़ें</translation>
    </message>
    <message>
        <source>Enter a friend&apos;s code</source>
        <translation>दोस्त का कोड डालें</translation>
    </message>
    <message>
        <source>Join a private table</source>
        <translation>प्राइवेट टेबल से जुड़ें</translation>
    </message>
    <message>
        <source>Table code</source>
        <translation>टेबल कोड</translation>
    </message>
    <message>
        <source>Enter the code your friend shared</source>
        <translation>दोस्त का भेजा कोड डालें</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>जुड़ें</translation>
    </message>
</context>
<context>
    <name>ProfilePanelView</name>
    <message>
        <source>My profile</source>
        <translation>मेरी प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Change avatar</source>
        <translation>अवतार बदलें</translation>
    </message>
    <message>
        <source>Change user name</source>
        <translation>यूज़र नाम बदलें</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>पासवर्ड बदलें</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>पहला नाम</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>उपनाम</translation>
    </message>
    <message>
        <source>Mobile number</source>
        <translation>मोबाइल नंबर</translation>
    </message>
    <message>
        <source>✓ Verified</source>
        <translation>✓ सत्यापित</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>सत्यापित करें</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>ई-मेल</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>जन्म तिथि</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>लिंग</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>पुरुष</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>महिला</translation>
    </message>
    <message>
        <source>Transgender</source>
        <translation>ट्रांसजेंडर</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>बदलाव सेव करें</translation>
    </message>
</context>
<context>
    <name>PurchaseController</name>
    <message>
        <source>Buy Coins</source>
        <translation>कॉइन खरीदें</translation>
    </message>
    <message>
        <source>Coins pay for private tables.</source>
        <translation>कॉइन से प्राइवेट टेबल बनती हैं।</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>खरीदें</translation>
    </message>
</context>
<context>
    <name>RecoveryStep</name>
    <message>
        <source>  Step %1 of %2</source>
        <translation>  चरण %1 / %2</translation>
    </message>
</context>
<context>
    <name>ReferFriendPanel</name>
    <message>
        <source>Refer a Friend</source>
        <translation>दोस्त को बुलाएँ</translation>
    </message>
    <message>
        <source>Invite your friends to play. They enter your code when they sign up.</source>
        <translation>दोस्तों को खेलने बुलाएँ। वे साइन अप करते समय आपका कोड डालें।</translation>
    </message>
    <message>
        <source>Your referral code</source>
        <translation>आपका रेफ़रल कोड</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>कोड कॉपी करें</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
</context>
<context>
    <name>RegisterView</name>
    <message>
        <source>Create your account</source>
        <translation>अपना खाता बनाएँ</translation>
    </message>
    <message>
        <source>Play cash and practice tables under your own name</source>
        <translation>अपने नाम से कैश और अभ्यास टेबल खेलें</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>यूज़र नाम</translation>
    </message>
    <message>
        <source>3 to 20 letters or digits</source>
        <translation>3 से 20 अक्षर या अंक</translation>
    </message>
    <message>
        <source>Mobile number</source>
        <translation>मोबाइल नंबर</translation>
    </message>
    <message>
        <source>10-digit mobile number</source>
        <translation>10 अंकों का मोबाइल नंबर</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>कम से कम 6 अक्षर</translation>
    </message>
    <message>
        <source>Referral code (optional)</source>
        <translation>रेफ़रल कोड (वैकल्पिक)</translation>
    </message>
    <message>
        <source>A friend&apos;s code</source>
        <translation>दोस्त का कोड</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>रजिस्टर करें</translation>
    </message>
    <message>
        <source>Registered before?</source>
        <translation>पहले रजिस्टर किया?</translation>
    </message>
    <message>
        <source>Verify your mobile</source>
        <translation>मोबाइल सत्यापित करें</translation>
    </message>
    <message>
        <source>Already playing?</source>
        <translation>पहले से खेलते हैं?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>साइन इन</translation>
    </message>
</context>
<context>
    <name>RejoinPanel</name>
    <message>
        <source>Rejoin the game?</source>
        <translation>गेम में फिर जुड़ें?</translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>नहीं, धन्यवाद</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>फिर जुड़ें</translation>
    </message>
</context>
<context>
    <name>ReplayControls</name>
    <message>
        <source>Replay</source>
        <translation>रीप्ले</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>One event back</source>
        <translation>एक कदम पीछे</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>खेलें</translation>
    </message>
    <message>
        <source>One event forward</source>
        <translation>एक कदम आगे</translation>
    </message>
    <message>
        <source>Next turn</source>
        <translation>अगली बारी</translation>
    </message>
    <message>
        <source>Next deal</source>
        <translation>अगली डील</translation>
    </message>
    <message>
        <source>Speed %1 times</source>
        <translation>रफ़्तार %1 गुना</translation>
    </message>
    <message>
        <source>Turn of the game</source>
        <translation>गेम की बारी</translation>
    </message>
    <message>
        <source>Turn %1 of %2</source>
        <translation>बारी %1 / %2</translation>
    </message>
</context>
<context>
    <name>ReportAProblempanel</name>
    <message>
        <source>Report a problem</source>
        <translation>समस्या बताएँ</translation>
    </message>
    <message>
        <source>Issue type</source>
        <translation>समस्या का प्रकार</translation>
    </message>
    <message>
        <source>What happened?</source>
        <translation>क्या हुआ?</translation>
    </message>
    <message>
        <source>Send report</source>
        <translation>रिपोर्ट भेजें</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanelView</name>
    <message>
        <source>Sign in with it</source>
        <translation>उससे साइन इन करें</translation>
    </message>
    <message>
        <source>Sign in with your user name and the temporary password. It works once, within five minutes.</source>
        <translation>यूज़र नाम और अस्थायी पासवर्ड से साइन इन करें। यह पाँच मिनट में एक बार चलता है।</translation>
    </message>
    <message>
        <source>Right after that sign-in you choose your new password, and you are in.</source>
        <translation>उस साइन इन के तुरंत बाद नया पासवर्ड चुनें, और आप अंदर हैं।</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>साइन इन</translation>
    </message>
    <message>
        <source>Choose a new password</source>
        <translation>नया पासवर्ड चुनें</translation>
    </message>
    <message>
        <source>Your temporary password is used up. Choose the password you will sign in with from now on.</source>
        <translation>आपका अस्थायी पासवर्ड इस्तेमाल हो चुका। अब से साइन इन के लिए पासवर्ड चुनें।</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>नया पासवर्ड</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>कम से कम 6 अक्षर</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>नए पासवर्ड की पुष्टि</translation>
    </message>
    <message>
        <source>Set password and sign in</source>
        <translation>पासवर्ड रखें और साइन इन करें</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Last Deal</source>
        <translation>पिछली डील</translation>
    </message>
    <message>
        <source>Deal Result</source>
        <translation>डील परिणाम</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>टेबल %1</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>स्कोरबोर्ड</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>जोकर</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>खिलाड़ी</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>पत्ते</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>पॉइंट्स</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>कुल स्कोर</translation>
    </message>
    <message>
        <source>Cards not shown</source>
        <translation>पत्ते नहीं दिखाए</translation>
    </message>
    <message>
        <source>Waiting for melds…</source>
        <translation>मेल्ड का इंतज़ार…</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>टेबल छोड़ें</translation>
    </message>
    <message>
        <source>Don&apos;t Split</source>
        <translation>न बाँटें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Watch again</source>
        <translation>फिर देखें</translation>
    </message>
</context>
<context>
    <name>ScoreboardGrid</name>
    <message>
        <source>Deal</source>
        <translation>डील</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
</context>
<context>
    <name>Seat</name>
    <message>
        <source>%1 seconds left</source>
        <translation>%1 सेकंड बचे</translation>
    </message>
    <message>
        <source>Avatar of %1</source>
        <translation>%1 का अवतार</translation>
    </message>
</context>
<context>
    <name>SharePrivateTableCode</name>
    <message>
        <source>Invite your friends</source>
        <translation>दोस्तों को बुलाएँ</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>कोड कॉपी करें</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <source>Friends join from Private Table › Join Table with this code.</source>
        <translation>दोस्त इस कोड से प्राइवेट टेबल › टेबल से जुड़ें में आते हैं।</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Points · Pool · Deals</source>
        <translation>पॉइंट्स · पूल · डील्स</translation>
    </message>
    <message>
        <source>Shuffling the deck…</source>
        <translation>पत्ते फेंटे जा रहे हैं…</translation>
    </message>
</context>
<context>
    <name>SplitPanel</name>
    <message>
        <source>Split the prize?</source>
        <translation>इनाम बाँटें?</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>स्कोर %1</translation>
    </message>
    <message>
        <source>Accept Split</source>
        <translation>बँटवारा मंज़ूर</translation>
    </message>
</context>
<context>
    <name>TableHeaderBar</name>
    <message>
        <source>Table</source>
        <translation>टेबल</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>गेम</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>बैलेंस</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>इनाम</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>एंट्री</translation>
    </message>
    <message>
        <source>Last Deal</source>
        <translation>पिछली डील</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>Sound</source>
        <translation>आवाज़</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>कंपन</translation>
    </message>
    <message>
        <source>Group hints</source>
        <translation>ग्रुप संकेत</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>समस्या बताएँ</translation>
    </message>
    <message>
        <source>Table theme</source>
        <translation>टेबल थीम</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Logging Out...</source>
        <translation>लॉग आउट हो रहा है...</translation>
    </message>
    <message>
        <source>You have played for %1. Take a break?</source>
        <translation>आप %1 से खेल रहे हैं। थोड़ा आराम करें?</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>खेलते रहें</translation>
    </message>
    <message>
        <source>Back to lobby</source>
        <translation>लॉबी में लौटें</translation>
    </message>
    <message>
        <source>You have reached today&apos;s play limit. New tables open again tomorrow.</source>
        <translation>आज की खेल सीमा पूरी हुई। नई टेबलें कल फिर खुलेंगी।</translation>
    </message>
    <message>
        <source>the table ended while you were away</source>
        <translation>आपके दूर रहते टेबल ख़त्म हो गई</translation>
    </message>
    <message>
        <source>Are you sure you want to leave the table?</source>
        <translation>क्या आप सच में टेबल छोड़ना चाहते हैं?</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>जुड़ रहा है</translation>
    </message>
    <message>
        <source>Could not sign in. Check your connection and try again.</source>
        <translation>साइन इन नहीं हुआ। कनेक्शन जाँचें और फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>कैसे खेलें</translation>
    </message>
    <message>
        <source>Waiting for other players</source>
        <translation>दूसरे खिलाड़ियों का इंतज़ार</translation>
    </message>
    <message>
        <source>Are you sure, You want to leave the table?</source>
        <translation>क्या आप सच में टेबल छोड़ना चाहते हैं?</translation>
    </message>
    <message>
        <source>Are you sure, you want to drop?</source>
        <translation>क्या आप सच में ड्रॉप करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Please wait for your turn</source>
        <translation>कृपया अपनी बारी का इंतज़ार करें</translation>
    </message>
    <message>
        <source>Are you sure you want to place the show?</source>
        <translation>क्या आप सच में शो करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Are you sure, you want to drop? You will drop on your next turn</source>
        <translation>क्या आप सच में ड्रॉप करना चाहते हैं? आप अगली बारी पर ड्रॉप होंगे</translation>
    </message>
    <message>
        <source>Sorry! Please upload proof to perform this action. Right now there is no proof exist into system releated to your bank details</source>
        <translation>माफ़ करें! इसके लिए प्रमाण अपलोड करें। अभी आपके बैंक विवरण का कोई प्रमाण सिस्टम में नहीं है</translation>
    </message>
    <message>
        <source>Please enter account holder name for authorization purpose</source>
        <translation>सत्यापन के लिए खाताधारक का नाम डालें</translation>
    </message>
    <message>
        <source>Please enter account number. It is mandatory</source>
        <translation>खाता संख्या डालें। यह ज़रूरी है</translation>
    </message>
    <message>
        <source>Please enter ifsc code for authorization purpose</source>
        <translation>सत्यापन के लिए IFSC कोड डालें</translation>
    </message>
    <message>
        <source>Please enter a valid email address to proceed with the profile update</source>
        <translation>प्रोफ़ाइल अपडेट के लिए सही ई-मेल पता डालें</translation>
    </message>
    <message>
        <source>Please enter a valid information to proceed with the profile update</source>
        <translation>प्रोफ़ाइल अपडेट के लिए सही जानकारी डालें</translation>
    </message>
    <message>
        <source>The minimum withdrawal amount must be at least INR100</source>
        <translation>न्यूनतम निकासी राशि INR100 होनी चाहिए</translation>
    </message>
    <message>
        <source>Sorry! There is no transaction found in your wallet history</source>
        <translation>माफ़ करें! आपके वॉलेट इतिहास में कोई लेन-देन नहीं मिला</translation>
    </message>
    <message>
        <source>Please enter message, So that our support team can get back to you!</source>
        <translation>संदेश लिखें, ताकि हमारी सहायता टीम आपसे संपर्क कर सके!</translation>
    </message>
    <message>
        <source>Highlighted groups have been auto melded. Do you want to re-check?</source>
        <translation>चमकते ग्रुप अपने आप मेल्ड हुए हैं। क्या दोबारा जाँचना चाहेंगे?</translation>
    </message>
    <message>
        <source>Please enter bank name for authorization purpose</source>
        <translation>सत्यापन के लिए बैंक का नाम डालें</translation>
    </message>
    <message>
        <source>Please enter branch name for authorization purpose</source>
        <translation>सत्यापन के लिए शाखा का नाम डालें</translation>
    </message>
    <message>
        <source>Are you sure do you want to proceed with the withdrawal request?</source>
        <translation>क्या आप निकासी का अनुरोध आगे बढ़ाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Please correct your requested amount. Your requested amount must be less or equal to your withdrawal amount</source>
        <translation>कृपया राशि ठीक करें। माँगी गई राशि निकासी योग्य राशि से ज़्यादा नहीं हो सकती</translation>
    </message>
    <message>
        <source>Please enter an amount.</source>
        <translation>कृपया राशि डालें।</translation>
    </message>
    <message>
        <source>Please enter the amount in whole rupees, digits only.</source>
        <translation>राशि पूरे रुपयों में, केवल अंकों में डालें।</translation>
    </message>
    <message>
        <source>That amount is too large.</source>
        <translation>यह राशि बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>You have already picked card</source>
        <translation>आप पत्ता उठा चुके हैं</translation>
    </message>
    <message>
        <source>Your turn · pick a card from the closed or the open deck</source>
        <translation>आपकी बारी · बंद या खुली गड्डी से पत्ता उठाएँ</translation>
    </message>
    <message>
        <source>Your turn · discard a card, or drag one to Finish to show</source>
        <translation>आपकी बारी · एक पत्ता फेंकें, या शो के लिए फ़िनिश पर खींचें</translation>
    </message>
    <message>
        <source>You can not pick joker</source>
        <translation>आप जोकर नहीं उठा सकते</translation>
    </message>
    <message>
        <source>Please pick a card</source>
        <translation>कृपया एक पत्ता उठाएँ</translation>
    </message>
    <message>
        <source>Wait for your show</source>
        <translation>अपने शो का इंतज़ार करें</translation>
    </message>
    <message>
        <source>Ready to declare</source>
        <translation>डिक्लेयर के लिए तैयार</translation>
    </message>
    <message>
        <source>This amount is too large.</source>
        <translation>यह राशि बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>Minimum deposit amount should be ₹100. or greater than ₹100</source>
        <translation>कम से कम ₹100 जमा करें, या ₹100 से ज़्यादा</translation>
    </message>
    <message>
        <source>Bonus history</source>
        <translation>बोनस इतिहास</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>जमा इतिहास</translation>
    </message>
    <message>
        <source>Your games could not be fetched. Please try again.</source>
        <translation>आपके गेम नहीं आ सके। फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>You have not played a game yet.</source>
        <translation>आपने अभी तक कोई गेम नहीं खेला।</translation>
    </message>
    <message>
        <source>Google sign-in is unavailable.</source>
        <translation>Google साइन इन उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Google sign-in failed. Please try again.</source>
        <translation>Google साइन इन नहीं हुआ। फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Google sign-in was cancelled.</source>
        <translation>Google साइन इन रद्द हुआ।</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>सत्यापित</translation>
    </message>
    <message>
        <source>Pending verification</source>
        <translation>सत्यापन बाकी</translation>
    </message>
    <message>
        <source>Not Verified</source>
        <translation>सत्यापित नहीं</translation>
    </message>
    <message>
        <source>Pan card field should not be empty</source>
        <translation>पैन कार्ड ख़ाली नहीं होना चाहिए</translation>
    </message>
    <message>
        <source>Please enter your mobile number.</source>
        <translation>कृपया अपना मोबाइल नंबर डालें।</translation>
    </message>
    <message>
        <source>Please enter a 10-digit mobile number.</source>
        <translation>कृपया 10 अंकों का मोबाइल नंबर डालें।</translation>
    </message>
    <message>
        <source>Only Indian (+91) mobile numbers can be used.</source>
        <translation>केवल भारतीय (+91) मोबाइल नंबर चलेंगे।</translation>
    </message>
    <message>
        <source>That picture could not be opened. Please choose another one.</source>
        <translation>यह तस्वीर खुल नहीं सकी। कोई दूसरी चुनें।</translation>
    </message>
    <message>
        <source>That file is not a picture. Please choose a JPEG or PNG photo.</source>
        <translation>यह फ़ाइल तस्वीर नहीं है। JPEG या PNG फ़ोटो चुनें।</translation>
    </message>
    <message>
        <source>Fetching</source>
        <translation>ला रहे हैं</translation>
    </message>
    <message>
        <source>Please enter a valid number</source>
        <translation>कृपया सही संख्या डालें</translation>
    </message>
    <message>
        <source>The request failed. Please check your connection and try again.</source>
        <translation>अनुरोध विफल रहा। कनेक्शन जाँचें और फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Please enter username to proceed further</source>
        <translation>आगे बढ़ने के लिए यूज़र नाम डालें</translation>
    </message>
    <message>
        <source>Please select an avatar</source>
        <translation>कृपया एक अवतार चुनें</translation>
    </message>
    <message>
        <source>Something went wrong, Please contact to developer</source>
        <translation>कुछ गड़बड़ हुई, कृपया डेवलपर से संपर्क करें</translation>
    </message>
    <message>
        <source>Enter your mobile number to receive a one-time code.</source>
        <translation>वन-टाइम कोड पाने के लिए मोबाइल नंबर डालें।</translation>
    </message>
    <message>
        <source>Enter amount, Which you want to withdraw</source>
        <translation>निकालने की राशि डालें</translation>
    </message>
    <message>
        <source>Withdrawal history</source>
        <translation>निकासी इतिहास</translation>
    </message>
    <message>
        <source>Deals Rummy</source>
        <translation>डील्स रमी</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation>अभी खेलें</translation>
    </message>
    <message>
        <source>No tables of this kind are open right now. Try another number of players.</source>
        <translation>इस तरह की कोई टेबल अभी खुली नहीं है। खिलाड़ियों की दूसरी संख्या चुनें।</translation>
    </message>
    <message>
        <source>Your Account Is Restricted Kindly Contact Us</source>
        <translation>आपका खाता सीमित है, कृपया हमसे संपर्क करें</translation>
    </message>
    <message>
        <source>Are you sure, do you want to Create Private Table?</source>
        <translation>क्या आप प्राइवेट टेबल बनाना चाहते हैं?</translation>
    </message>
    <message>
        <source>No tables open</source>
        <translation>कोई टेबल खुली नहीं</translation>
    </message>
    <message>
        <source>Points Rummy</source>
        <translation>पॉइंट्स रमी</translation>
    </message>
    <message>
        <source>Invitation copied: paste it to your friends</source>
        <translation>न्योता कॉपी हुआ: दोस्तों को भेजें</translation>
    </message>
    <message>
        <source>Registration opens soon</source>
        <translation>रजिस्ट्रेशन जल्द खुलेगा</translation>
    </message>
    <message>
        <source>Registration open</source>
        <translation>रजिस्ट्रेशन खुला</translation>
    </message>
    <message>
        <source>Registration closed</source>
        <translation>रजिस्ट्रेशन बंद</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>चल रहा</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>पूरा</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>रद्द</translation>
    </message>
    <message>
        <source>Called off</source>
        <translation>रद्द</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>मुफ़्त</translation>
    </message>
    <message>
        <source>Please wait tournaments are Updating...</source>
        <translation>रुकें, टूर्नामेंट अपडेट हो रहे हैं...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>जमा</translation>
    </message>
    <message>
        <source>Withdrawal</source>
        <translation>निकासी</translation>
    </message>
    <message>
        <source>Game play</source>
        <translation>गेम प्ले</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message>
        <source>Below ₹1 lakh</source>
        <translation>₹1 लाख से कम</translation>
    </message>
    <message>
        <source>₹1 – 5 lakh</source>
        <translation>₹1 – 5 लाख</translation>
    </message>
    <message>
        <source>₹5 – 10 lakh</source>
        <translation>₹5 – 10 लाख</translation>
    </message>
    <message>
        <source>Above ₹10 lakh</source>
        <translation>₹10 लाख से ऊपर</translation>
    </message>
    <message>
        <source>Within a month</source>
        <translation>एक महीने में</translation>
    </message>
    <message>
        <source>1 – 3 months</source>
        <translation>1 – 3 महीने</translation>
    </message>
    <message>
        <source>3 – 6 months</source>
        <translation>3 – 6 महीने</translation>
    </message>
    <message>
        <source>Just exploring</source>
        <translation>बस देख रहे हैं</translation>
    </message>
    <message>
        <source>Rummy app</source>
        <translation>रमी ऐप</translation>
    </message>
    <message>
        <source>Card games platform</source>
        <translation>कार्ड गेम प्लेटफ़ॉर्म</translation>
    </message>
    <message>
        <source>Tournament software</source>
        <translation>टूर्नामेंट सॉफ़्टवेयर</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>Please Enter valid Phone No </source>
        <translation>कृपया सही फ़ोन नंबर डालें </translation>
    </message>
    <message>
        <source>Please Enter valid Email Address </source>
        <translation>कृपया सही ई-मेल पता डालें </translation>
    </message>
    <message>
        <source>Terms and conditions</source>
        <translation>नियम और शर्तें</translation>
    </message>
    <message>
        <source>Privacy policies</source>
        <translation>निजता नीति</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>हमारे बारे में</translation>
    </message>
    <message>
        <source>Invitation copied</source>
        <translation>न्योता कॉपी हुआ</translation>
    </message>
    <message>
        <source>Copied Code!</source>
        <translation>कोड कॉपी हुआ!</translation>
    </message>
    <message>
        <source>Game stuck</source>
        <translation>गेम अटक गया</translation>
    </message>
    <message>
        <source>Wrong result</source>
        <translation>गलत परिणाम</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>कनेक्शन की समस्या</translation>
    </message>
    <message>
        <source>Invalid join request, please rejoin new game</source>
        <translation>जुड़ने का अनुरोध अमान्य है, नए गेम में फिर जुड़ें</translation>
    </message>
    <message>
        <source>Could not join the table. Please try again.</source>
        <translation>टेबल से नहीं जुड़ सके। फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>कृपया अपना इंटरनेट कनेक्शन जाँचें</translation>
    </message>
    <message>
        <source>My profile</source>
        <translation>मेरी प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>My account</source>
        <translation>मेरा खाता</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>निकालें</translation>
    </message>
    <message>
        <source>Bank details</source>
        <translation>बैंक विवरण</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>लेन-देन</translation>
    </message>
    <message>
        <source>Deposits</source>
        <translation>जमा</translation>
    </message>
    <message>
        <source>Withdrawals</source>
        <translation>निकासी</translation>
    </message>
    <message>
        <source>Bonuses</source>
        <translation>बोनस</translation>
    </message>
    <message>
        <source>Game history</source>
        <translation>गेम इतिहास</translation>
    </message>
    <message>
        <source>Hosted games</source>
        <translation>आपकी बनाई टेबलें</translation>
    </message>
    <message>
        <source>My running games</source>
        <translation>मेरे चालू गेम</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>पासवर्ड बदलें</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>खेल का समय</translation>
    </message>
    <message>
        <source>Refer a friend</source>
        <translation>दोस्त को बुलाएँ</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>कैसे खेलें</translation>
    </message>
    <message>
        <source>Rate us</source>
        <translation>रेटिंग दें</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>संपर्क करें</translation>
    </message>
    <message>
        <source>Get a quote</source>
        <translation>कोटेशन पाएँ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>निजता नीति</translation>
    </message>
    <message>
        <source>Are you Sure, Do you want to Logout?</source>
        <translation>क्या आप सच में लॉग आउट करना चाहते हैं?</translation>
    </message>
    <message>
        <source>This page cannot be opened.</source>
        <translation>यह पेज नहीं खुल सकता।</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>लोड हो रहा है</translation>
    </message>
    <message>
        <source>The page could not be loaded (error %1). Tap Back to return.</source>
        <translation>पेज लोड नहीं हुआ (त्रुटि %1)। लौटने के लिए वापस दबाएँ।</translation>
    </message>
    <message>
        <source>The page could not be loaded. Check your connection and tap Back to return.</source>
        <translation>पेज लोड नहीं हुआ। कनेक्शन जाँचें और लौटने के लिए वापस दबाएँ।</translation>
    </message>
    <message>
        <source>Spin Wheel For Free Coins</source>
        <translation>मुफ़्त कॉइन के लिए पहिया घुमाएँ</translation>
    </message>
    <message>
        <source>No connection. Your %1 coins will be claimed when you are back online.</source>
        <translation>कनेक्शन नहीं है। ऑनलाइन होते ही आपके %1 कॉइन मिल जाएँगे।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>For playing the Rummy games, You need to allow your location</source>
        <translation>रमी खेलने के लिए अपनी लोकेशन की अनुमति दें</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Classic green</source>
        <translation>क्लासिक हरा</translation>
    </message>
    <message>
        <source>Royal maroon</source>
        <translation>शाही मैरून</translation>
    </message>
    <message>
        <source>Waiting for the server…</source>
        <translation>सर्वर का इंतज़ार…</translation>
    </message>
    <message>
        <source>You won the toss</source>
        <translation>आपने टॉस जीता</translation>
    </message>
    <message>
        <source>This game cannot be played back.</source>
        <translation>यह गेम दोबारा नहीं चलाया जा सकता।</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>ड्रॉप</translation>
    </message>
    <message>
        <source>Middle Drop</source>
        <translation>मिडिल ड्रॉप</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>जीते</translation>
    </message>
    <message>
        <source>Wrong Show</source>
        <translation>गलत शो</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>हारे</translation>
    </message>
    <message>
        <source>Please wait for other player result</source>
        <translation>दूसरे खिलाड़ियों के परिणाम का इंतज़ार करें</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>गिनती</translation>
    </message>
    <message>
        <source>Total Chips</source>
        <translation>कुल चिप्स</translation>
    </message>
    <message>
        <source>Please meld your cards</source>
        <translation>कृपया अपने पत्ते मेल्ड करें</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>कनेक्शन टूटा</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Middle Dropped</source>
        <translation>मिडिल ड्रॉप</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>इंतज़ार</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>ऑटो प्ले</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>स्वीकार</translation>
    </message>
    <message>
        <source>Leaving now counts as a %1: %2.</source>
        <translation>अभी छोड़ना %1 माना जाएगा: %2।</translation>
    </message>
    <message>
        <source>middle drop</source>
        <translation>मिडिल ड्रॉप</translation>
    </message>
    <message>
        <source>Leaving now gives up the game and its entry fee of %1.</source>
        <translation>अभी छोड़ने पर गेम और उसकी %1 की एंट्री फ़ीस जाएगी।</translation>
    </message>
    <message>
        <source>Last deal data not available</source>
        <translation>पिछली डील की जानकारी नहीं है</translation>
    </message>
    <message>
        <source>Scoreboard data not available</source>
        <translation>स्कोरबोर्ड की जानकारी नहीं है</translation>
    </message>
    <message>
        <source>Sending OTP...</source>
        <translation>OTP भेज रहे हैं...</translation>
    </message>
    <message>
        <source>Purchase Coins</source>
        <translation>कॉइन खरीदें</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>स्वीकार</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read. Please try again.</source>
        <translation>सर्वर का जवाब पढ़ा नहीं जा सका। फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Your points: %1</source>
        <translation>आपके पॉइंट: %1</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>आप जीते!</translation>
    </message>
    <message>
        <source>%1 won</source>
        <translation>%1 जीते</translation>
    </message>
    <message numerus="yes">
        <source>You have %n seconds left</source>
        <translation>
            <numerusform>आपके पास %n सेकंड बचे हैं</numerusform>
            <numerusform>आपके पास %n सेकंड बचे हैं</numerusform>
        </translation>
    </message>
    <message>
        <source>Pure sequence</source>
        <translation>शुद्ध सीक्वेंस</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>सीक्वेंस</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>सेट</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>अमान्य</translation>
    </message>
    <message>
        <source>Points now: %1</source>
        <translation>अभी पॉइंट: %1</translation>
    </message>
    <message>
        <source>Google sign-in failed: %1</source>
        <translation>Google साइन इन नहीं हुआ: %1</translation>
    </message>
    <message>
        <source>Open Table: %1</source>
        <translation>खुली टेबल: %1</translation>
    </message>
    <message>
        <source>Deals · best of %1</source>
        <translation>डील्स · %1 में से</translation>
    </message>
    <message>
        <source>Table ID - #%1</source>
        <translation>टेबल आईडी - #%1</translation>
    </message>
    <message>
        <source>Table Code: %1</source>
        <translation>टेबल कोड: %1</translation>
    </message>
    <message>
        <source>Next Free Turn :%1:%2:%3</source>
        <translation>अगली मुफ़्त बारी :%1:%2:%3</translation>
    </message>
    <message>
        <source>Current Version - %1</source>
        <translation>मौजूदा संस्करण - %1</translation>
    </message>
    <message>
        <source>Reconnecting… %1 s</source>
        <translation>फिर जुड़ रहा है… %1 से.</translation>
    </message>
    <message>
        <source>%1 won the toss</source>
        <translation>%1 ने टॉस जीता</translation>
    </message>
    <message>
        <source>Middle drop: %1</source>
        <translation>मिडिल ड्रॉप: %1</translation>
    </message>
    <message>
        <source>First drop: %1</source>
        <translation>पहला ड्रॉप: %1</translation>
    </message>
    <message>
        <source>A middle drop costs %1.</source>
        <translation>मिडिल ड्रॉप की कीमत %1 है।</translation>
    </message>
    <message>
        <source>A first drop costs %1.</source>
        <translation>पहले ड्रॉप की कीमत %1 है।</translation>
    </message>
    <message numerus="yes">
        <source>Next game starts in %n Seconds</source>
        <translation>
            <numerusform>अगला गेम %n सेकंड में शुरू होगा</numerusform>
            <numerusform>अगला गेम %n सेकंड में शुरू होगा</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Declared, please wait for validation</source>
        <translation>%1 ने डिक्लेयर किया, जाँच का इंतज़ार करें</translation>
    </message>
    <message>
        <source>Game will start in %1</source>
        <translation>गेम %1 में शुरू होगा</translation>
    </message>
    <message>
        <source>Discards of %1</source>
        <translation>%1 के फेंके पत्ते</translation>
    </message>
    <message>
        <source>Bet : %1</source>
        <translation>दांव : %1</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>ड्रॉप</translation>
    </message>
    <message>
        <source>Would you like to proceed for %1 withdraw?</source>
        <translation>क्या आप %1 की निकासी करना चाहेंगे?</translation>
    </message>
    <message>
        <source>OTP sent to +91 </source>
        <translation>OTP भेजा गया: +91 </translation>
    </message>
    <message>
        <source>%1 a point</source>
        <translation>%1 प्रति पॉइंट</translation>
    </message>
    <message>
        <source>%1 chips a point</source>
        <translation>%1 चिप्स प्रति पॉइंट</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 एंट्री</translation>
    </message>
    <message>
        <source>%1 chips entry</source>
        <translation>%1 चिप्स एंट्री</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 खिलाड़ी</translation>
    </message>
    <message>
        <source>101 Pool</source>
        <translation>101 पूल</translation>
    </message>
    <message>
        <source>201 Pool</source>
        <translation>201 पूल</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>पॉइंट्स</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>पूल</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>डील्स</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>जोकर</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>इक्का</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>गुलाम</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>बेगम</translation>
    </message>
    <message>
        <source>King</source>
        <translation>बादशाह</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>हुकुम</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>पान</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ईंट</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>चिड़ी</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, joker</source>
        <translation>%1, जोकर</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>ला रहे हैं...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>अपलोड हो रहा है...</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>अपडेट हो रहा है...</translation>
    </message>
    <message>
        <source>Submitting...</source>
        <translation>भेज रहे हैं...</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>इंतज़ार...</translation>
    </message>
    <message>
        <source>validating</source>
        <translation>जाँच हो रही है</translation>
    </message>
</context>
<context>
    <name>ThemeChanger</name>
    <message>
        <source>Table theme</source>
        <translation>टेबल थीम</translation>
    </message>
    <message>
        <source>IN USE</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>ON OFFER</source>
        <translation>उपलब्ध</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>पत्ते</translation>
    </message>
    <message>
        <source>Four-colour deck</source>
        <translation>चार रंग की गड्डी</translation>
    </message>
    <message>
        <source>Diamonds blue, clubs green</source>
        <translation>ईंट नीली, चिड़ी हरी</translation>
    </message>
    <message>
        <source>Large card corners</source>
        <translation>बड़े पत्ते के कोने</translation>
    </message>
    <message>
        <source>Bigger rank and suit in the corner</source>
        <translation>कोने में बड़ा अंक और रंग</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
</context>
<context>
    <name>TournamentView</name>
    <message>
        <source>Tournaments</source>
        <translation>टूर्नामेंट</translation>
    </message>
    <message>
        <source>No tournaments right now. Check back soon.</source>
        <translation>अभी कोई टूर्नामेंट नहीं। जल्द फिर देखें।</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 खिलाड़ी</translation>
    </message>
</context>
<context>
    <name>TransactionsPanel</name>
    <message>
        <source>%1  ·  Ref %2</source>
        <translation>%1  ·  संदर्भ %2</translation>
    </message>
</context>
<context>
    <name>UpdateUsernamePopUp</name>
    <message>
        <source>Choose your avatar</source>
        <translation>अपना अवतार चुनें</translation>
    </message>
    <message>
        <source>Change your user name</source>
        <translation>अपना यूज़र नाम बदलें</translation>
    </message>
    <message>
        <source>Pick your table name</source>
        <translation>अपना टेबल नाम चुनें</translation>
    </message>
    <message>
        <source>Other players see this name and avatar at the table.</source>
        <translation>टेबल पर दूसरे खिलाड़ी यही नाम और अवतार देखते हैं।</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>यूज़र नाम</translation>
    </message>
    <message>
        <source>3 to 20 letters or digits</source>
        <translation>3 से 20 अक्षर या अंक</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
</context>
<context>
    <name>UpgradePopUp</name>
    <message>
        <source>A new version is ready</source>
        <translation>नया संस्करण तैयार है</translation>
    </message>
    <message>
        <source>Upgrade now</source>
        <translation>अभी अपग्रेड करें</translation>
    </message>
</context>
<context>
    <name>VariantTile</name>
    <message>
        <source>Play Now</source>
        <translation>अभी खेलें</translation>
    </message>
</context>
<context>
    <name>VerificationPopUp</name>
    <message>
        <source>Verify your mobile number</source>
        <translation>अपना मोबाइल नंबर सत्यापित करें</translation>
    </message>
    <message>
        <source>Enter the code</source>
        <translation>कोड डालें</translation>
    </message>
    <message>
        <source>Mobile number</source>
        <translation>मोबाइल नंबर</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>कोड भेजें</translation>
    </message>
    <message>
        <source>One-time code</source>
        <translation>वन-टाइम कोड</translation>
    </message>
    <message>
        <source>6 digits</source>
        <translation>6 अंक</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>सत्यापित करें</translation>
    </message>
    <message>
        <source>Didn&apos;t get it?</source>
        <translation>नहीं मिला?</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>कोड फिर भेजें</translation>
    </message>
</context>
<context>
    <name>WinnerPopup</name>
    <message>
        <source>You won the game!</source>
        <translation>आप गेम जीत गए!</translation>
    </message>
    <message>
        <source>Entry fee %1</source>
        <translation>एंट्री फ़ीस %1</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>लें</translation>
    </message>
</context>
<context>
    <name>WithdrawConfirmationPanel</name>
    <message>
        <source>Withdraw</source>
        <translation>निकालें</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Minimum ₹100</source>
        <translation>कम से कम ₹100</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
</context>
<context>
    <name>WithdrawPanelView</name>
    <message>
        <source>My Wallet</source>
        <translation>मेरा वॉलेट</translation>
    </message>
    <message>
        <source>Cash balance</source>
        <translation>कैश बैलेंस</translation>
    </message>
    <message>
        <source>Withdrawable</source>
        <translation>निकासी योग्य</translation>
    </message>
    <message>
        <source>Minimum ₹100</source>
        <translation>कम से कम ₹100</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>कॉइन</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>निकालें</translation>
    </message>
    <message>
        <source>Add Cash</source>
        <translation>कैश जोड़ें</translation>
    </message>
    <message>
        <source>Bank details</source>
        <translation>बैंक विवरण</translation>
    </message>
    <message>
        <source>Where winnings are paid</source>
        <translation>जहाँ जीत की राशि आती है</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Aadhaar and PAN</source>
        <translation>आधार और पैन</translation>
    </message>
    <message>
        <source>Buy coins</source>
        <translation>कॉइन खरीदें</translation>
    </message>
    <message>
        <source>You hold %1</source>
        <translation>आपके पास %1</translation>
    </message>
    <message>
        <source>For private tables</source>
        <translation>प्राइवेट टेबल के लिए</translation>
    </message>
    <message>
        <source>Withdrawals</source>
        <translation>निकासी</translation>
    </message>
    <message>
        <source>Requests and transfers</source>
        <translation>अनुरोध और ट्रांसफ़र</translation>
    </message>
    <message>
        <source>Deposits</source>
        <translation>जमा</translation>
    </message>
    <message>
        <source>Money you added</source>
        <translation>आपका जमा पैसा</translation>
    </message>
    <message>
        <source>Bonuses</source>
        <translation>बोनस</translation>
    </message>
    <message>
        <source>Bonus credits</source>
        <translation>बोनस जमा</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>गेम</translation>
    </message>
    <message>
        <source>Tables you played</source>
        <translation>आपकी खेली टेबलें</translation>
    </message>
</context>
<context>
    <name>rummy::AddCashPanelView</name>
    <message>
        <source>The minimum deposit is %1.</source>
        <translation>न्यूनतम जमा %1 है।</translation>
    </message>
    <message>
        <source>The maximum deposit is %1.</source>
        <translation>अधिकतम जमा %1 है।</translation>
    </message>
</context>
<context>
    <name>rummy::BonusTransactionsPanel</name>
    <message>
        <source>Bonus</source>
        <translation>बोनस</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>इस्तेमाल हुआ</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>जमा हुआ</translation>
    </message>
</context>
<context>
    <name>rummy::DepositTransactionsPanel</name>
    <message>
        <source>Deposit</source>
        <translation>जमा</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>जमा हुआ</translation>
    </message>
</context>
<context>
    <name>rummy::EntryFee</name>
    <message>
        <source>Point</source>
        <translation>पॉइंट</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>पूल</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>डील</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>एंट्री %1</translation>
    </message>
    <message>
        <source>Prize %1</source>
        <translation>इनाम %1</translation>
    </message>
</context>
<context>
    <name>rummy::Formatter</name>
    <message>
        <source>%1 chips</source>
        <translation>%1 चिप्स</translation>
    </message>
    <message>
        <source>%1, %2:%3 %4</source>
        <extracomment>A date and a time of day: &quot;26 Dec 2026, 12:21 AM&quot;.</extracomment>
        <translation>%1, %2:%3 %4</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 सेकंड</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 घं %2 मिनट</translation>
    </message>
</context>
<context>
    <name>rummy::GameListRecord</name>
    <message>
        <source>Points · %1 a point</source>
        <translation>पॉइंट्स · %1 प्रति पॉइंट</translation>
    </message>
    <message>
        <source>%1 Pool</source>
        <translation>%1 पूल</translation>
    </message>
    <message>
        <source>CASH ENTRY</source>
        <translation>कैश एंट्री</translation>
    </message>
    <message>
        <source>CHIPS ENTRY</source>
        <translation>चिप्स एंट्री</translation>
    </message>
</context>
<context>
    <name>rummy::Player</name>
    <message>
        <source>%1 rupees</source>
        <translation>%1 रुपये</translation>
    </message>
    <message>
        <source>%1 chips</source>
        <translation>%1 चिप्स</translation>
    </message>
    <message>
        <source>playing now</source>
        <translation>अभी खेल रहे</translation>
    </message>
</context>
<context>
    <name>rummy::PurchaseController</name>
    <message>
        <source>%1 a coin</source>
        <translation>%1 प्रति कॉइन</translation>
    </message>
</context>
<context>
    <name>rummy::TableAnnouncer</name>
    <message>
        <source>You picked %1</source>
        <translation>आपने %1 उठाया</translation>
    </message>
    <message>
        <source>Result: %1, %2 points</source>
        <translation>परिणाम: %1, %2 पॉइंट</translation>
    </message>
    <message>
        <source>%1 picked from the closed deck</source>
        <translation>%1 ने बंद गड्डी से उठाया</translation>
    </message>
    <message>
        <source>%1 took the %2</source>
        <translation>%1 ने %2 उठाया</translation>
    </message>
    <message>
        <source>%1 placed a show</source>
        <translation>%1 ने शो किया</translation>
    </message>
    <message>
        <source>%1 discarded the %2</source>
        <translation>%1 ने %2 फेंका</translation>
    </message>
</context>
<context>
    <name>rummy::TableKeyboard</name>
    <message>
        <source>Pick a card first, in your turn</source>
        <translation>पहले अपनी बारी में पत्ता उठाएँ</translation>
    </message>
    <message>
        <source>You discarded %1</source>
        <translation>आपने %1 फेंका</translation>
    </message>
    <message>
        <source>Select two or more cards to group</source>
        <translation>ग्रुप के लिए दो या ज़्यादा पत्ते चुनें</translation>
    </message>
    <message>
        <source>Grouped</source>
        <translation>ग्रुप बना</translation>
    </message>
    <message>
        <source>Sorting is for the hand as it was dealt</source>
        <translation>सॉर्ट केवल बँटे हुए हाथ पर होता है</translation>
    </message>
    <message>
        <source>Sorted</source>
        <translation>सॉर्ट हुआ</translation>
    </message>
</context>
<context>
    <name>rummy::TournamentHolder</name>
    <message>
        <source>  ·  You are registered</source>
        <translation>  ·  आप रजिस्टर हैं</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>रजिस्टर्ड</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>रजिस्टर करें</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>जल्द</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Starts %1</source>
        <translation>शुरू %1</translation>
    </message>
</context>
<context>
    <name>rummy::WithdrawTransactionsPanel</name>
    <message>
        <source>Bank transfer</source>
        <translation>बैंक ट्रांसफ़र</translation>
    </message>
    <message>
        <source>%1 · UTR %2</source>
        <translation>%1 · UTR %2</translation>
    </message>
    <message>
        <source>Withdrawal to your bank</source>
        <translation>आपके बैंक में निकासी</translation>
    </message>
    <message>
        <source>TDS %1</source>
        <translation>TDS %1</translation>
    </message>
    <message>
        <source>service charge %1</source>
        <translation>सेवा शुल्क %1</translation>
    </message>
    <message>
        <source>Paid %1</source>
        <translation>भुगतान %1</translation>
    </message>
    <message>
        <source>To be paid %1</source>
        <translation>भुगतान बाकी %1</translation>
    </message>
    <message>
        <source> after %1</source>
        <translation> %1 के बाद</translation>
    </message>
    <message>
        <source> and </source>
        <translation> और </translation>
    </message>
</context>
</TS>
