// Where the table's suit faces come from: the deck options' folder of the face set
// ("", "four/", "large/" or "four-large/"). GameRoom binds it to the theme object's
// faceFolder; Card reads it.
pragma Singleton
import QtQuick

QtObject {
    property string folder: ""
}
