#pragma once

#include "game/ui/screens/data/Promotion.h"
#include "game/ui/screens/generic/GenericPopup.h"

namespace hd {

/// A picture of another of the maker's games; a touch on it opens that game's page. It closes by itself when the
/// picture cannot be had.
class AdNewGamePopup final : public GenericPopup {
public:
    explicit AdNewGamePopup(Promotion promotion);

    /// Nothing is fetched for a popup that is given its picture before it opens.
    void showPicture(std::optional<Bitmap> bitmap);

private:
    void initializeScreen() override;
    void drawDefault() override;
    void fetchPicture();
    void onTouch(const Touch& touch);

    Promotion promotion_;
    Image& picture_;
};

} // namespace hd
