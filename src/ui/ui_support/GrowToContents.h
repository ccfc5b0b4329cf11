#pragma once

class QWidget;

// Grows a shown window to what its contents ask once their texts have changed (a change of
// language, a longer list): a window kept as wide as its title no longer follows its layout's
// minimum by itself, and would cut the new texts. A hidden window is left to its first showing.
void GrowToContents(QWidget &window);
