/*
 * Shows journal pages in an animated book, either one given page or all those in the save, and
 * marks each page shown as seen. Page changes the index and the arrows at once, but the new text
 * waits for PageFolded, which is also called directly when nothing needs turning. SetPage is where
 * picture, text, voice and save come together. Locale and font size listeners are held only while
 * the component is enabled.
 */
#include "home/records/journal.h"

#include "app/atlas_cache.h"
#include "content/locale/locale_font_switcher.h"
#include "content/locale/locale_manager.h"
#include "content/locale/texts.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "home/model/ostrel.h"
#include "home/records/journal_list.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/game_settings.h"

namespace ostrel {

static const engine::Registration<Journal> registration;

void Journal::Describe(engine::Schema<Journal>& schema) {
    schema.Required("leftPage", &Journal::leftPage);
    schema.Required("text", &Journal::text);
    schema.Required("scrollview", &Journal::scrollview);
    schema.Required("pageLeft", &Journal::pageLeft);
    schema.Required("pageRight", &Journal::pageRight);
    schema.Required("journalList", &Journal::journalList);
    schema.Operation("Page", &Journal::Page);
    schema.Operation("Close", &Journal::Close);
    schema.AwaitedOperation("PageFolded", &Journal::PageFolded);
    schema.AwaitedOperation("CloseComplete", &Journal::CloseComplete);
}

void Journal::Open(int page, bool pageable) {
    // Switches the parent of the left arrow, so this works whatever state Page has left the arrow
    // itself in.
    pageLeft->Parent()->SetActive(pageable);
    current_page = page;
    if (pageable) {
        pages = CurrentOstrel()->journal;
        // A step of 0 fits the kept page_index to the current list and shows that page without a
        // turn. A pageable book therefore opens where it was last left, not at the page argument.
        Page(0);
    } else {
        pages = {page};
        SetPage(page);
    }

    SetShowing(true);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::Scroll_Unroll);
    ApplyFontSize();
}

void Journal::Close() {
    SetShowing(false);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::Scroll_RollUp);
}

void Journal::Page(int dir) {
    if (!CanPage()) {
        return;
    }

    // With no pages this is 0 rather than -1, which keeps the range given to Clamp valid.
    const int last = std::max(static_cast<int>(pages.size()) - 1, 0);
    const int before = std::exchange(page_index, engine::Clamp(page_index + dir, 0, last));
    pageLeft->SetActive(page_index > 0);
    pageRight->SetActive(page_index < last);

    if (dir == 0) {
        // No animation runs for a step of 0, so the page has to be filled in here.
        PageFolded();
    } else if (page_index != before) {
        Self().Get<engine::Animator>()->SetTrigger("page");
        SoundManager::TriggerSFXEvent(SFXEventGeneral::PageLeft);
    }
}

void Journal::SetPage(int page) {
    current_page = page;
    // A page outside the list leaves the old picture and text in place, and is neither marked as
    // seen nor saved.
    if (page < 0 || page >= std::ssize(journalList->journalPages)) {
        return;
    }

    const JournalData& entry = journalList->journalPages[page];
    leftPage->SetSprite(AtlasCache::getAtlasSprite("Journal", fmt::format("page{}", page)));
    text->SetText(entry.text.Text());
    if (entry.bard != SFXEventBard::None) {
        SoundManager::TriggerSFXEvent(entry.bard);
    }

    CurrentOstrel()->JournalPageSeen(page);
    CurrentOstrel()->TrySave();
    // A new page must not inherit the scroll position of the last one; 1.0 is the end that a
    // positive dir in ScrollUpDown moves towards.
    scrollview->SetVerticalPosition(1.0f);
}

void Journal::ScrollUpDown(int dir) {
    constexpr float Step = 0.1f;
    scrollview->SetVerticalPosition(
        engine::Clamp01(scrollview->VerticalPosition() + static_cast<float>(dir) * Step));
}

// Sizes 0, 1 and 2 give 46, 76 and 106. This is the size for English, which ApplyFontSize then
// adapts to the font in use.
float Journal::FontSize(int journalSize) {
    return static_cast<float>(journalSize) * 30.0f + 46.0f;
}

void Journal::OnEnabled() {
    LocaleManager::OnLocaleChanged.Add(this, &Journal::LocaleChanged);
    if (GameSettings* settings = PlayerSettings()) {
        settings->OnJournalChange.Add(this, &Journal::ApplyFontSize);
    }
}

// Undoes exactly what OnEnabled added; without it, each time the book is enabled again would add
// the listeners once more.
void Journal::OnDisabled() {
    LocaleManager::OnLocaleChanged.RemoveAll(this);
    if (GameSettings* settings = PlayerSettings()) {
        settings->OnJournalChange.RemoveAll(this);
    }
}

void Journal::SetShowing(bool showing) {
    auto* animator = Self().Get<engine::Animator>();
    // Set before the flag, so the change of state already runs at the current speed.
    animator->SetFloat("speed", AnimationSpeed());
    animator->SetBool("showing", showing);
}

void Journal::PageFolded() {
    // page_index outlives the list it was made for: after reading page 3 of a full journal, a
    // single page opened alone has a list of one, and index 3 would run past it.
    if (page_index < std::ssize(pages)) {
        SetPage(pages[page_index]);
    }
}

void Journal::CloseComplete() {
    GameManager::instance->ostrel->JournalClosed();
}

/// A closed book must not mark its page as read.
void Journal::LocaleChanged() {
    if (text->IsLive()) {
        // Goes through SetPage to fetch the text in the new language, which also plays the page's
        // voice again and resets the scroll. The size follows because the new locale may use
        // another font.
        SetPage(current_page);
        ApplyFontSize();
    }
}

/// A smaller size for the Asian languages made their glyphs only as tall as English's small letters, which
/// reads far smaller than English; each font is matched to English's by its own measure instead.
void Journal::ApplyFontSize() {
    const float english = FontSize(PlayerSettings()->JournalSize());
    const auto* fonts = text->Self().Get<LocaleFontSwitcher>();
    text->SetFontSize(fonts != nullptr ? fonts->ReadingSize(english) : english);
}

} // namespace ostrel
