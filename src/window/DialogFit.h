// How a dialog fits the screen: never larger than the screen's free area,
// however large the font or the desktop's scale, so that every control of
// it can be reached.
#pragma once

class QWidget;

/// Sizes `dialog` to what its layout asks for, cut to the free area of the
/// screen its parent window stands on (the primary screen without one),
/// less a frame like that window's. Where it is cut, the dialog's lists and
/// grids scroll; Qt centres it over its parent within the free area when
/// it is shown.
void FitDialogToScreen(QWidget& dialog);
