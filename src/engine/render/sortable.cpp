/*
 * Turns the name of a layer into the rank and the flag that a sort key is built from. Reading from
 * data and setting from code share one lookup, made through the loader that is current at that
 * moment, and the component keeps the result by value.
 */
#include "engine/render/sortable.h"

#include "engine/assets/loader.h"

namespace engine {

namespace {

constexpr std::string_view LayersPath = "Render/SortingLayers";

} // namespace

/// The names of the layers, back to front.
struct SortingLayers : Record {
    static void Describe(Schema<SortingLayers>& schema) {
        schema.Required("world", &SortingLayers::world);
        schema.Required("front", &SortingLayers::front);
    }

    // The default layer is answered without the asset, but any other name needs the asset to list
    // the default too, since ranks count from it. With world {Back, Default, Top} and front
    // {Menu}, "Back" gets rank 0 - 1 = -1, and "Menu" gets 3 - 1 = 2 and is in front, as 3 >= 3.
    static Sortable::Layer Find(Loader& loader, std::string_view name) {
        Sortable::Layer standard;
        if (name == standard.name) {
            return standard;
        }

        // Held on to, or each change of layer would read the file.
        static std::shared_ptr<const SortingLayers> layers;
        layers = loader.Get<SortingLayers>(LayersPath);

        const int index = layers->IndexOf(name);
        return {std::string(name), index - layers->IndexOf(standard.name),
                index >= std::ssize(layers->world)};
    }

    // Positions run on from `world` into `front`. Of a name listed twice, the first counts.
    int IndexOf(std::string_view name) const {
        int index = 0;
        for (const auto* names : {&world, &front}) {
            for (const std::string& candidate : *names) {
                if (candidate == name) {
                    return index;
                }
                ++index;
            }
        }
        throw Error("{} has no layer \"{}\"", LayersPath, name);
    }

    std::vector<std::string> world;
    std::vector<std::string> front;
};

template <>
struct Codec<Sortable::Layer> {
    static void Read(Sortable::Layer& layer, const DataReader& reader) {
        const std::string& name = reader.String();
        try {
            layer = SortingLayers::Find(Loader::Current(), name);
        } catch (const Error& error) {
            reader.Fail("{}", error.what());
        }
    }
};

void Sortable::Describe(Schema<Sortable>& schema) {
    schema.Field("sortingLayer", &Sortable::sortingLayer);
    schema.Field("sortingOrder", &Sortable::sortingOrder);
}

void Sortable::SetSortingLayer(std::string_view name) {
    sortingLayer = SortingLayers::Find(Loader::Current(), name);
}

static const Registration<SortingGroup, SortingLayers> registration;

} // namespace engine
