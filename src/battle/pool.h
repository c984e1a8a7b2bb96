#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace ostrel {

/// Something that a `Pool` hands out again and again.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// Called on the way back into the pool.
    virtual void FreePoolItem() = 0;

private:
    template <class T>
    friend class Pool;

    bool isFree = false;
};

/// Owns every item that it has made, lent out or not, so a pointer to one stays good until `ClearAll`.
/// Main thread only.
template <class T>
class Pool {
public:
    T* Get() {
        if (freeItems.empty()) {
            return made.emplace_back(std::make_unique<T>()).get();
        }

        T* item = freeItems.back();
        freeItems.pop_back();
        item->isFree = false;
        return item;
    }

    /// Freeing an item twice does no harm.
    void Free(T* item) {
        if (!item->isFree) {
            item->isFree = true;
            item->FreePoolItem();
            freeItems.push_back(item);
        }
    }

    /// Destroys the free items.
    void ClearAll() {
        freeItems.clear();
        std::erase_if(made, [](const std::unique_ptr<T>& item) { return item->isFree; });
    }

    const std::vector<T*>& Items() const { return freeItems; }
    int Count() const { return static_cast<int>(freeItems.size()); }
    int LentCount() const { return static_cast<int>(made.size()) - Count(); }

private:
    std::vector<std::unique_ptr<T>> made;
    std::vector<T*> freeItems;
};

} // namespace ostrel
