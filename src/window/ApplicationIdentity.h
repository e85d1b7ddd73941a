// How the desktop knows the program: the desktop entry's name, which docks
// and task bars use to match the window to its launcher and icon.
#pragma once

/// The desktop entry's file name without ".desktop", the metainfo's id and
/// the icons' name.
inline constexpr char kDesktopFileName[] = "org.korvantile.Convertor";

/// Sets the application's name (the class of the window's WM_CLASS on X11,
/// which the entry's StartupWMClass names) and its desktop file name (the
/// app id on Wayland). Call before the first window is created.
void SetApplicationIdentity();
