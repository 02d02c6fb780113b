/*
 * Sorts the warrants through an array of precomputed keys, then moves the records in key order
 * into a new vector that replaces the caller's list.
 */
#include "Library/BusinessLogic/Services/Warrants/MostActiveOrder.h"

#include <QList>

#include <algorithm>
#include <optional>

void MostActiveOrder::sort(std::vector<WarrantDomainModel>& warrants)
{
    struct Keyed {
        std::optional<double> volume;
        QList<uint> title;
        WarrantDomainModel* warrant;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(warrants.size());
    for (WarrantDomainModel& warrant : warrants) {
        // Lowercasing happens once per warrant, not at each comparison. The pointer stays valid
        // because the input vector is not resized before the moves.
        keyed.push_back({ warrant.tradedVolume, warrant.title.toLower().toUcs4(), &warrant });
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // Volumes 500, none, 900 become 900, 500, none.
        if (a.volume.has_value() != b.volume.has_value()) {
            return a.volume.has_value();
        }
        if (a.volume && *a.volume != *b.volume) {
            return *a.volume > *b.volume;
        }
        return a.title < b.title;
    });
    std::vector<WarrantDomainModel> sorted;
    sorted.reserve(warrants.size());
    for (const Keyed& k : keyed) {
        sorted.push_back(std::move(*k.warrant));
    }
    warrants = std::move(sorted);
}
