#pragma once
// The activity's requested orientation: sensor landscape for the lobby and the table,
// portrait for the splash and the sign-in column. Built only for Android.
namespace rummy::AndroidOrientation {
void request(bool landscape);
}
