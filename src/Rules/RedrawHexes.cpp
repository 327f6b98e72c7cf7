/*
 * Appends hexes to a caller's list without duplicates, using one flag per map hex that the
 * constructor sets for hexes already listed. The list is held by reference and must outlive the
 * object.
 */
#include "src/Rules/RedrawHexes.h"

RedrawHexes::RedrawHexes(List<Hex>& hexes, int width, int height)
    : hexes_(hexes), height_(height),
      listed_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false) {
    for (const Hex& hex : hexes_) {
        if (hex.x >= 0 && hex.y >= 0 && hex.x < width && hex.y < height) {
            Mark(hex) = true;
        }
    }
}

std::vector<bool>::reference RedrawHexes::Mark(const Hex& hex) {
    // Flags run column by column: with height 10, (2, 3) is index 23.
    return listed_[static_cast<std::size_t>(hex.x) * static_cast<std::size_t>(height_) +
                   static_cast<std::size_t>(hex.y)];
}

void RedrawHexes::Add(const Hex& hex) {
    auto listed = Mark(hex);
    if (!listed) {
        listed = true;
        ListAppend(hexes_, hex);
    }
}
