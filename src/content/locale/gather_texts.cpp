/*
 * Collects the texts for translation by listening while assets are read: each exported, non-empty
 * text becomes a row with its asset and field. The rows are then sorted and merged by id into the
 * table.
 */
#include "content/locale/gather_texts.h"

#include "content/locale/qorv_string.h"
#include "engine/assets/loader.h"
#include "engine/scene/template.h"

namespace ostrel {

LocaleStringsFile GatherTexts(engine::Loader& loader) {
    std::vector<LocaleStringEntry> rows;
    const engine::Object listener;
    QorvString::OnRead().Add(&listener, [&rows](const QorvString& text, const engine::DataReader& place) {
        if (text.exported && !text.text.empty()) {
            rows.emplace_back(text.id, place.Context().source, place.Path(), text.text, text.comment, false);
        }
    });

    // Held, so that an asset which several others name is read once.
    std::vector<std::shared_ptr<const engine::Record>> assets;
    for (const std::string& path : loader.List("Data")) {
        // The returned record is not looked at. Reading it is what makes the listener above add
        // its rows.
        assets.push_back(loader.Get<engine::Record>(path));
    }
    for (const char* folder : {"Prefabs", "Scenes"}) {
        for (const std::string& path : loader.List(folder)) {
            assets.push_back(loader.Get<engine::Template>(path));
        }
    }

    LocaleStringsFile table("Asset", "Field");
    // Sorting by asset makes the first asset in order the one that keeps a shared id. Being
    // stable, the sort leaves the texts of one asset in the order they were read.
    std::ranges::stable_sort(rows, {}, &LocaleStringEntry::context1);
    for (LocaleStringEntry& row : rows) {
        const LocaleStringEntry* earlier = table.GetEntry(row.id);
        if (earlier == nullptr) {
            table.AddEntry(std::move(row));
        } else if (earlier->referenceText != row.referenceText) {
            // The same id with the same text is merged silently. Only a differing text ends up
            // here.
            throw engine::Error("{} and {} give different texts the id {}", earlier->context1, row.context1,
                                row.id);
        }
    }
    return table;
}

} // namespace ostrel
