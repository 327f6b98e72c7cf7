#pragma once
// The top of the map view chain, the one the program builds: highlights,
// marks and overlays over the layers below. It adds nothing yet.
#include "view/AnimateDraw.h"

class Draw : public AnimateDraw {
    Q_OBJECT
public:
    Draw(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent = nullptr);
    // With the sheets of the home directory's "Map/" folder.
    explicit Draw(Control* engine, QWidget* parent = nullptr);
};
