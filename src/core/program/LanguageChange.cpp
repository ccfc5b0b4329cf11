#include "LanguageChange.h"

#include "addressbook/AddressBook.h"
#include "addressbook/AddressBookLine.h"
#include "sent/OutboxIndex.h"
#include "templates/cDefaultMessage.h"

#include "files/DataFolders.h"
#include "files/FileLookup.h"
#include "files/PlainFileName.h"
#include "l10n/LanguageChangeJournal.h"
#include "l10n/LanguageChoice.h"
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/SettingsTable.h"
#include "text/FormatMsg.h"
#include "text/TextHelpers.h"

#include <QDir>

namespace
{
using namespace StoredTextConversion;

enum TextId
{
    NotChangedLetters = 4910,
    AddressBookPlace = 4911,
    SentItemsPlace = 4912,
    FunctionKeyPlace = 4913,
    SettingsPlace = 4914,
    SignaturePlace = 4915,
    PlaceLine = 4916,
    MorePlaces = 4917,
    ChooseAgain = 4918,
    NotChangedFile = 4919,
    NotFinished = 4920,
    AddressBookAdvice = 4902,
    SentItemsAdvice = 4903,
    FunctionKeyAdvice = 4904,
    SettingsAdvice = 4905,
    SignatureAdvice = 4906
};

// A long list is cut: the crew needs to see what to put right first, not every message.
constexpr qsizetype PlacesShown = 12;
}

LanguageChange::LanguageChange(Services services) : m_services(std::move(services)) {}

void LanguageChange::TakeStartLanguage()
{
    LanguageChoice choice(m_services.user);
    const std::optional<LanguageChangeJournal::Finished> finished =
        LanguageChangeJournal::FinishInterrupted(m_services.dataPath, choice);
    m_services.texts.SetLanguage(finished ? finished->language : choice.StoredLanguage());
    if (finished && !finished->completion.unwritten.isEmpty())
        m_services.messages.PostMessageBox(Unfinished(finished->completion.unwritten));
}

std::optional<QString> LanguageChange::Change(int lcid)
{
    Localisation &texts = m_services.texts;
    const CodePage from = texts.TextCodePage();
    const CodePage to = Localisation::CodePageOf(lcid);
    if (from != to) {
        // The settings as they stand in memory are what is converted, and what the program
        // writes at its end.
        SettingsTable &settings = m_services.settings;
        if (!settings.WriteIniFile() && settings.LastWriteError())
            return NotConverted({settings.FilePath(), *settings.LastWriteError()});
        const Plan plan = Prepare(TextFiles(from), from, to);
        if (plan.readError)
            return NotConverted(*plan.readError);
        if (!plan.unholdable.isEmpty())
            return Refusal(plan.unholdable);
        if (const auto error = LanguageChangeJournal::Begin(m_services.dataPath, lcid, plan.files))
            return NotConverted({LanguageChangeJournal::Path(m_services.dataPath), *error});
        LanguageChoice choice(m_services.user);
        const LanguageChangeJournal::Completion completion =
            LanguageChangeJournal::Complete(m_services.dataPath, lcid, plan.files, choice);
        settings.SetFilePage(to);
        m_services.book.SetFilePage(to);
        texts.SetLanguage(lcid, Localisation::LanguageName(lcid));
        if (!completion.unwritten.isEmpty())
            m_services.messages.PostMessageBox(Unfinished(completion.unwritten));
        return std::nullopt;
    }
    texts.SetLanguage(lcid, Localisation::LanguageName(lcid));
    return std::nullopt;
}

// Each file with what names a place in it for the crew: the entry, the message, the key.
QList<TextFile> LanguageChange::TextFiles(CodePage page) const
{
    const Localisation &texts = m_services.texts;
    // A sent message cannot be changed, unlike the other texts: each kind has its own advice.
    const auto place = [&texts](int id, const QStringList &args, int advice) {
        return Place{FormatMsg(texts.LoadResString(id), args), texts.LoadResString(advice)};
    };
    QList<TextFile> files;
    files.append({m_services.settings.FilePath(), [place](const QStringList &lines, qsizetype line) {
                      const QString entry = SettingsTable::EntryAtLine(lines, line);
                      if (entry == SettingsTable::SignatureName)
                          return place(SignaturePlace, {}, SignatureAdvice);
                      return place(SettingsPlace, {entry.isEmpty() ? SettingsTable::FileName : entry}, SettingsAdvice);
                  }});
    files.append({m_services.book.FilePath(), [place](const QStringList &lines, qsizetype line) {
                      return place(AddressBookPlace, {AddressBookLine::Fields(lines[line]).value(0).trimmed()}, AddressBookAdvice);
                  }});
    for (int key = 1; key <= cDefaultMessage::SlotCount; ++key) {
        cDefaultMessage message(m_services.dataPath, page);
        const QString name = message.LoadMessage(key) ? message.GetName() : cDefaultMessage::FileName(key);
        files.append({cDefaultMessage::FilePath(m_services.dataPath, key), [place, key, name](const QStringList &, qsizetype) {
                          return place(FunctionKeyPlace, {QString::number(key), name}, FunctionKeyAdvice);
                      }});
    }
    const QString outbox = m_services.folders.OutboxDir;
    if (outbox.isEmpty())
        return files;
    const QString index = OutboxIndex::PathIn(outbox);
    files.append({index, [place](const QStringList &lines, qsizetype line) {
                      return place(SentItemsPlace, {StoredOutboxLine(lines[line]).FileName().trimmed().toString()}, SentItemsAdvice);
                  }});
    // The message files the sent items list: those the crew can open, and delete with their
    // line when they hold what cannot be converted.
    OutboxIndex sent(index, page);
    QStringList listed;
    if (!sent.Load())
        for (const QString &line : sent.Lines())
            if (const QString name = StoredOutboxLine(line).FileName().trimmed().toString();
                PlainFileName::Is(name) && !listed.contains(name, Qt::CaseInsensitive))
                listed.append(name);
    for (const QString &name : std::as_const(listed))
        files.append({FileLookup::ResolveIgnoringCase(outbox, name), [place, name](const QStringList &, qsizetype) {
                          return place(SentItemsPlace, {name}, SentItemsAdvice);
                      }});
    return files;
}

QString LanguageChange::Refusal(const QList<Unholdable> &unholdable) const
{
    const Localisation &texts = m_services.texts;
    QStringList lines{texts.LoadResString(NotChangedLetters)};
    for (qsizetype i = 0; i < std::min(unholdable.size(), PlacesShown); ++i)
        lines.append(FormatMsg(texts.LoadResString(PlaceLine), {unholdable[i].place, unholdable[i].letters}));
    if (unholdable.size() > PlacesShown)
        lines.append(FormatMsg(texts.LoadResString(MorePlaces), {QString::number(unholdable.size() - PlacesShown)}));
    lines.append(QString());
    QStringList advice;
    for (const Unholdable &at : unholdable)
        if (!advice.contains(at.advice))
            advice.append(at.advice);
    lines.append(advice);
    lines.append(texts.LoadResString(ChooseAgain));
    return lines.join(TextHelpers::CrLf);
}

QString LanguageChange::NotConverted(const FileError &failure) const
{
    return FormatMsg(m_services.texts.LoadResString(NotChangedFile),
                     {QDir::toNativeSeparators(failure.path), failure.error.description});
}

QString LanguageChange::Unfinished(const QList<FileError> &unwritten) const
{
    QStringList lines{m_services.texts.LoadResString(NotFinished)};
    for (const FileError &failure : unwritten)
        lines.append(FormatMsg(m_services.texts.LoadResString(PlaceLine),
                               {QDir::toNativeSeparators(failure.path), failure.error.description}));
    return lines.join(TextHelpers::CrLf);
}
