// A pop-up of the account and sign-in screens: the app's one dialog frame, scaled
// in with the screen's entry effect; `closed` is the close button's tap.
import QtQuick
import Rummy.Common

Dialog {
    id: root
    property QtObject screen: null
    preferredWidth: Math.min(Theme.portraitWidth(width, height) - 2 * Theme.margin, 420) / stageScale
    stageScale: Theme.dialogScale(width, height)
    effectScale: screen && screen.panelEffect ? screen.panelEffect.scale : 1
}
