// Makes its item the first time it is wanted, then keeps it: what a screen may never
// need (a result, a menu, a dialog) costs nothing until then.
import QtQuick

Loader {
    property bool wanted: false
    property bool made: false
    onWantedChanged: if (wanted) made = true
    active: made || wanted
}
