/*
 * Resolves typed recipient names against the address book, one at a time, pausing whenever the
 * user must answer something. OfferAddToAddressBook splits the text and puts all state into one
 * shared Walk; Continue then loops over its names. At a question Continue hands a callback to a
 * window or the prompt and returns, and the callback calls Continue again. When no names are left,
 * done receives the result, within the first call if nothing had to be asked.
 */
#include "RecipientFieldCheck.h"

#include "AddressBook.h"
#include "IAddressWindows.h"
#include "SplitList.h"

#include "l10n/Localisation.h"
#include "desktop/UserPrompt.h"
#include "text/FormatMsg.h"
#include "text/TextHelpers.h"

namespace
{
enum TextId
{
    InfoCaption = 12,
    WillBeAdded = 2790
};
}

// One check on its way through the names; each question leaves it waiting for its answer.
struct RecipientFieldCheck::Walk
{
    const AddressBook &book;
    IAddressWindows &windows;
    IUserPrompt *prompt;
    const Localisation &texts;
    bool askToAdd;
    Done done;
    Added added;
    RecipientLookup result;
    // Index of the next name to look at. It moves on before a question is asked, so the answer
    // resumes with the following name.
    qsizetype next = 0;
};

RecipientFieldCheck::RecipientFieldCheck(const AddressBook &book, IAddressWindows &windows, IUserPrompt *prompt,
                                         const Localisation &texts)
    : m_book(book), m_windows(windows), m_prompt(prompt), m_texts(texts)
{
}

void RecipientFieldCheck::OfferAddToAddressBook(const QString &text, const QString &delimiter, bool askToAdd, Done done,
                                                Added added) const
{
    // The callbacks share ownership of the walk, so it outlives this call; the book, windows,
    // prompt and texts are only borrowed.
    auto walk = std::make_shared<Walk>(Walk{m_book, m_windows, m_prompt, m_texts, askToAdd, std::move(done), std::move(added), {}, 0});
    // Blank text ends here with Found false and no names, so last() below has an element to look
    // at.
    if (TextHelpers::TrimBlanks(text).isEmpty()) {
        walk->done(walk->result);
        return;
    }
    walk->result.Found = true;
    walk->result.Names = SplitList(text, delimiter);
    if (walk->result.Names.last().isEmpty())
        walk->result.Names.removeLast();
    Continue(walk);
}

void RecipientFieldCheck::Continue(const std::shared_ptr<Walk> &walk)
{
    QStringList &names = walk->result.Names;
    while (walk->next < names.size()) {
        const qsizetype i = walk->next++;
        names[i] = TextHelpers::TrimBlanks(names[i]);
        const QString name = names[i];
        if (name.isEmpty())
            continue;

        const RecipientLookup matches = walk->book.FindMatchingEntries(name);
        if (matches.Names.size() == 1) {
            names[i] = matches.Names.first();
            continue;
        }
        if (matches.Names.size() > 1) {
            // With a chooser already on screen the name stays as typed, and the walk goes on
            // without waiting.
            if (walk->windows.AddressListVisible())
                continue;
            // Without a choice the name stays as typed: the user may still correct it.
            walk->windows.ChooseAddress(name, matches.Names, [walk, i](const std::optional<QString> &chosen) {
                if (chosen)
                    walk->result.Names[i] = *chosen;
                Continue(walk);
            });
            return;
        }

        // One name without a match makes the whole result not found, even if the card later stores
        // an entry for it.
        walk->result.Found = false;
        // The card opened for an earlier name may still be visible here, and later unmatched names
        // are then passed over.
        if (!walk->askToAdd || walk->windows.AddressCardVisible())
            continue;
        // The typed name is copied, since the card may report a stored entry long after the name
        // in the result was emptied or the walk ended.
        const auto openCard = [walk, i, name](PromptAnswer) {
            const auto saved = [added = walk->added, name](const QString &entry) {
                if (added)
                    added(name, entry);
            };
            if (!walk->windows.AddressCardForNewEntry(walk->result.Names[i], saved))
                walk->result.Names[i].clear();
            Continue(walk);
        };
        // Without a prompt the card opens straight away, as if the announcement had been
        // confirmed.
        if (!walk->prompt) {
            openCard(PromptAnswer::Ok);
            return;
        }
        walk->prompt->Show(FormatMsg(walk->texts.LoadResString(WillBeAdded), {name}), walk->texts.LoadResString(InfoCaption),
                           PromptButtons::Ok, openCard);
        return;
    }
    walk->done(walk->result);
}
