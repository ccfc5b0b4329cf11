/*
 * Moves the settings window's options between the window's values and two stores, the per-user
 * values and the settings table, holding the printer options to what the product type offers in
 * both directions. Load may itself write, when it has to correct a stored printer choice. Save
 * stores everything before it tries to send the printer set-up, so the options are written
 * whatever PrinterSetup it returns.
 */
#include "ProgramSettings.h"

#include "engine/TransceiverPrinter.h"
#include "session/CSession.h"
#include "session/ICommandSender.h"

#include "settings/AppName.h"
#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"
#include "text/Conversions.h"

namespace
{
const QString Section = QStringLiteral("Settings");
const QString InHarbourButton = QStringLiteral("[InHarbourButton]");

// "True" and "False" as stored for the printer choice, or a number, non-zero meaning true.
bool IsTrue(const QString &text)
{
    // Both forms occur in the store: Save writes "True" or "False", while Load's correction writes
    // "0". Blanks around the word and its case do not matter, and text that is neither word nor
    // number counts as false.
    const QString value = text.trimmed();
    if (value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    return Conversions::IsNumeric(value) && Conversions::LeadingNumber(value) != 0;
}

QString Bit(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
}

ProgramSettings::ProgramSettings(Services services) : m_services(services) {}

bool ProgramSettings::MobilePrinterOffered() const
{
    // Exactly one of the two kinds of printing is offered for a product type; a type other than 4
    // and 5 counts as having its own printer.
    return !AutomaticPrintOffered();
}

bool ProgramSettings::AutomaticPrintOffered() const
{
    // The type is asked of the session at each call, so an answer can change when the session's
    // product type does.
    const int type = m_services.session.ProductType();
    return type == 4 || type == 5;
}

bool ProgramSettings::Flag(const QString &key, const QString &defaultValue) const
{
    return m_services.user.ReadNumberSetting(AppName, Section, key, defaultValue) != 0;
}

SettingsWindowValues ProgramSettings::Load()
{
    const UserSettings &user = m_services.user;
    SettingsWindowValues values;
    values.useMesPrinter = IsTrue(user.ReadSetting(AppName, Section, QStringLiteral("UseMesPrinter"), QStringLiteral("0")));
    // With product type 4 and "True" stored, the window opens with the PC's printer and the store
    // then holds "0", so the old choice does not return with another transceiver.
    if (values.useMesPrinter && !MobilePrinterOffered()) {
        values.useMesPrinter = false;
        Store(QStringLiteral("UseMesPrinter"), QStringLiteral("0"));
    }
    // The three sizes are passed on as the stored text; they are brought into range in Save, not
    // here.
    values.pageLines = user.ReadSetting(AppName, Section, QStringLiteral("PageLines"), QStringLiteral("53"));
    values.lineWidth = user.ReadSetting(AppName, Section, QStringLiteral("LineWidth"), QStringLiteral("70"));
    values.wrapMargin = user.ReadSetting(AppName, Section, QStringLiteral("WrapMargin"), QStringLiteral("3"));
    values.newMessageNotify = Flag(QStringLiteral("NewMessageNotify"), QStringLiteral("1"));
    values.allowRemoteConfig = Flag(QStringLiteral("AllowRemoteConfig"), QStringLiteral("1"));
    values.defaultMsgAddress = user.ReadSetting(AppName, Section, QStringLiteral("DefaultMsgAddress"), QString());
    values.defaultMsgType = user.ReadSetting(AppName, Section, QStringLiteral("DefaultMsgType"), QString());
    values.defaultMsgFormat = user.ReadSetting(AppName, Section, QStringLiteral("DefaultMsgFormat"), QString());
    // Where automatic printing is not offered the stored flags are not read, and the three values
    // stay at their default, false.
    if (AutomaticPrintOffered()) {
        values.printIncomingMsg = Flag(QStringLiteral("PrintIncomingMsg"), QStringLiteral("0"));
        values.printEgcs = Flag(QStringLiteral("PrintEgcs"), QStringLiteral("0"));
        values.printMsgConf = Flag(QStringLiteral("PrintMsgConf"), QStringLiteral("0"));
    }
    values.showInHarbourButton = m_services.settings.GetIniValue(InHarbourButton) == QStringLiteral("1");
    return values;
}

ProgramSettings::PrinterSetup ProgramSettings::Save(const SettingsWindowValues &values)
{
    // The product type is checked again here, since the values come from the caller and may ask
    // for a printer that is not offered.
    const bool mesPrinter = values.useMesPrinter && MobilePrinterOffered();
    const bool automaticPrint = AutomaticPrintOffered();
    // The corrected texts serve both the store and the set-up script below, so the two agree.
    const QString pageLines = TransceiverPrinter::PageLinesInRange(values.pageLines);
    const QString lineWidth = TransceiverPrinter::LineWidthInRange(values.lineWidth);
    const QString wrapMargin = TransceiverPrinter::WrapMarginInRange(values.wrapMargin);
    // This choice is stored as a word and read back through IsTrue; the flags below are stored as
    // "1" or "0" and read as numbers by Flag.
    Store(QStringLiteral("UseMesPrinter"), mesPrinter ? QStringLiteral("True") : QStringLiteral("False"));
    Store(QStringLiteral("PageLines"), pageLines);
    Store(QStringLiteral("LineWidth"), lineWidth);
    Store(QStringLiteral("WrapMargin"), wrapMargin);
    StoreFlag(QStringLiteral("NewMessageNotify"), values.newMessageNotify);
    StoreFlag(QStringLiteral("AllowRemoteConfig"), values.allowRemoteConfig);
    // Without automatic printing these three are stored as "0", which overwrites an earlier "1".
    StoreFlag(QStringLiteral("PrintIncomingMsg"), automaticPrint && values.printIncomingMsg);
    StoreFlag(QStringLiteral("PrintEgcs"), automaticPrint && values.printEgcs);
    StoreFlag(QStringLiteral("PrintMsgConf"), automaticPrint && values.printMsgConf);
    Store(QStringLiteral("DefaultMsgAddress"), values.defaultMsgAddress);
    Store(QStringLiteral("DefaultMsgType"), values.defaultMsgType);
    Store(QStringLiteral("DefaultMsgFormat"), values.defaultMsgFormat);
    m_services.settings.SetIniValue(InHarbourButton, Bit(values.showInHarbourButton), true);

    // The options are stored by now; the returns from here on only tell what became of the
    // transceiver's set-up.
    if (!mesPrinter)
        return PrinterSetup::NotChosen;
    if (!m_services.session.MesConnected())
        return PrinterSetup::NotConnected;
    const QString script = TransceiverPrinter::PrinterSetupLines(pageLines, lineWidth, wrapMargin);
    // An empty script is not sent and is reported like one the queue turned down.
    if (script.isEmpty() || !m_services.commands.SendCommand(script, false, true))
        return PrinterSetup::Refused;
    // The mark is set only once the queue has taken the script; the earlier returns leave it as it
    // was.
    m_services.printer.SetPrinterSetupSent(true);
    return PrinterSetup::Queued;
}

void ProgramSettings::StoreFlag(const QString &key, bool on)
{
    Store(key, Bit(on));
}

void ProgramSettings::Store(const QString &key, const QString &value)
{
    m_services.user.WriteSetting(AppName, Section, key, value);
}
