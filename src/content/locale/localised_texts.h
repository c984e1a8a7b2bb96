#pragma once

#include "content/locale/texts.h"
#include "engine/core/ref.h"

#include <functional>

namespace ostrel {

/// Keeps a view's texts in the language of the game. The view names the function that writes them where it
/// declares this, and then writes them only through `Write`:
///
///     LocalisedTexts localised{this, &TraitBadge::WriteTexts};
///
///     void TraitBadge::OnEnabled() { localised.Follow(); }
///     void TraitBadge::OnDisabled() { localised.Stop(); }
///
/// While the view is switched on, every change of language writes them again. Switched off, it stops
/// listening (a pile holds many cards), and when it comes back on after a change it has missed, they are
/// written at once; a view that has written nothing yet is left to write them when it has something to show.
class LocalisedTexts : public engine::Object {
public:
    template <class View>
    LocalisedTexts(View* view, void (View::*write)()) : write([view, write] { (view->*write)(); }) {}

    LocalisedTexts(const LocalisedTexts&) = delete;
    LocalisedTexts& operator=(const LocalisedTexts&) = delete;

    /// From the view's `OnEnabled`.
    void Follow();

    /// From the view's `OnDisabled`.
    void Stop();

    /// Writes them now, and notes the language they are in.
    void Write();

private:
    std::function<void()> write;
    WrittenLanguage written;
};

} // namespace ostrel
