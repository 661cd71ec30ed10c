// The Android side of the app's Google sign-in: asks the platform's credential manager
// for a Google ID token (the account's display name, e-mail and token) and answers the
// native layer through onResult. Kinds: 0 cancelled, 1 failed, 2 an account.
package app.rummy.client;

import android.content.Context;
import android.os.CancellationSignal;

import androidx.credentials.ClearCredentialStateRequest;
import androidx.credentials.Credential;
import androidx.credentials.CredentialManager;
import androidx.credentials.CredentialManagerCallback;
import androidx.credentials.CustomCredential;
import androidx.credentials.GetCredentialRequest;
import androidx.credentials.GetCredentialResponse;
import androidx.credentials.exceptions.ClearCredentialException;
import androidx.credentials.exceptions.GetCredentialCancellationException;
import androidx.credentials.exceptions.GetCredentialException;

import com.google.android.libraries.identity.googleid.GetGoogleIdOption;
import com.google.android.libraries.identity.googleid.GoogleIdTokenCredential;

import java.util.concurrent.Executor;
import java.util.concurrent.Executors;

public final class GoogleSignInBridge {
    private static final Executor executor = Executors.newSingleThreadExecutor();

    private GoogleSignInBridge() {}

    private static native void onResult(long request, int kind, String status, String message,
                                        String name, String email, String idToken);

    public static void signIn(Context context, String webClientId, final long request) {
        GetGoogleIdOption option = new GetGoogleIdOption.Builder()
                .setServerClientId(webClientId)
                .setFilterByAuthorizedAccounts(false) // any account of the device, not only past ones
                .build();
        GetCredentialRequest ask = new GetCredentialRequest.Builder().addCredentialOption(option).build();
        CredentialManager.create(context).getCredentialAsync(context, ask, new CancellationSignal(), executor,
                new CredentialManagerCallback<GetCredentialResponse, GetCredentialException>() {
                    @Override
                    public void onResult(GetCredentialResponse response) {
                        answer(request, response.getCredential());
                    }

                    @Override
                    public void onError(GetCredentialException e) {
                        if (e instanceof GetCredentialCancellationException) {
                            GoogleSignInBridge.onResult(request, 0, "", "", "", "", "");
                        } else {
                            GoogleSignInBridge.onResult(request, 1, e.getType(), String.valueOf(e.getMessage()), "", "", "");
                        }
                    }
                });
    }

    private static void answer(long request, Credential credential) {
        if (!(credential instanceof CustomCredential)
                || !GoogleIdTokenCredential.TYPE_GOOGLE_ID_TOKEN_CREDENTIAL.equals(credential.getType())) {
            onResult(request, 1, "UNEXPECTED_CREDENTIAL", credential.getType(), "", "", "");
            return;
        }
        try {
            GoogleIdTokenCredential google = GoogleIdTokenCredential.createFrom(((CustomCredential) credential).getData());
            String name = google.getDisplayName() != null ? google.getDisplayName() : "";
            onResult(request, 2, "", "", name, google.getId(), google.getIdToken());
        } catch (RuntimeException e) {
            onResult(request, 1, "PARSE_ERROR", String.valueOf(e.getMessage()), "", "", "");
        }
    }

    public static void signOut(Context context) {
        CredentialManager.create(context).clearCredentialStateAsync(new ClearCredentialStateRequest(),
                new CancellationSignal(), executor,
                new CredentialManagerCallback<Void, ClearCredentialException>() {
                    @Override
                    public void onResult(Void unused) {}

                    @Override
                    public void onError(ClearCredentialException e) {}
                });
    }
}
