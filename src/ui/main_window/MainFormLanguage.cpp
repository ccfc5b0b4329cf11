#include "MainForm.h"

#include "MainFormCaptions.h"
#include "WrappedStatusPanel.h"

#include "main_menus/MainMenus.h"
#include "status_panel/StatusPanel.h"

#include "l10n/Localisation.h"
#include "system/StatusText.h"
#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "desktop/cFont.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace
{
const QString SettingsSection = QStringLiteral("Settings");
const QString FontSizeKey = QStringLiteral("MsgFontSize");
}

void MainForm::SetMainFormCaptions()
{
    SetMainFormControlCaptions(*m_clientArea, m_services.texts);
    SetMainFormControlCaptions(*statusBar(), m_services.texts);
    // The status panel's caption says that no report came only until one did.
    if (const QString shown = m_services.status.Text(); !shown.isEmpty())
        m_statusText->Show(shown);
    m_menus->SetCaptions();
    m_indicators->SetCaptions();
}

// The font families and the character set stay as the start chose them, the buttons' font
// sizes follow their new captions. A list shown follows the language itself (MainLists): the
// view is not chosen again, which would count a use of its button for the hot list.
void MainForm::OnLanguageChanged()
{
    SetMainFormCaptions();
    FitButtonCaptions();
    // The form entries are captioned by the forms' titles, whatever the language.
    if (m_services.hooks.updateFormsMenu)
        m_services.hooks.updateFormsMenu();
}

void MainForm::ShowBanner(const QString &text)
{
    m_bannerText->setText(text);
    m_bannerShown = true;
    MainFormSetUp();
}

void MainForm::FollowNotice(bool visible, const QString &text)
{
    m_bannerText->setText(text);
    m_bannerShown = visible;
}

void MainForm::ApplyTextSize()
{
    QFont font = m_editor->font();
    font.setPointSize(m_services.font.Size());
    m_editor->setFont(font);
}

// Each command re-enables the other one; its own entry goes off only at the end of the sizes.
void MainForm::mnuMsgTextSizeDec_Click()
{
    cFont &font = m_services.font;
    font.Decrease();
    StoreTextSize();
    if (font.Size() == font.MinSize())
        m_textSizeDecEnabled = false;
    else if (font.Size() < font.MaxSize())
        m_textSizeIncEnabled = true;
    emit TextSizeMenuChanged(m_textSizeIncEnabled, m_textSizeDecEnabled);
}

void MainForm::mnuMsgTextSizeInc_Click()
{
    cFont &font = m_services.font;
    font.Increase();
    StoreTextSize();
    if (font.Size() == font.MaxSize())
        m_textSizeIncEnabled = false;
    else if (font.Size() > font.MinSize())
        m_textSizeDecEnabled = true;
    emit TextSizeMenuChanged(m_textSizeIncEnabled, m_textSizeDecEnabled);
}

void MainForm::StoreTextSize()
{
    ApplyTextSize();
    if (m_services.hooks.textSizeChanged)
        m_services.hooks.textSizeChanged(m_services.font.Size());
    m_services.user.WriteSetting(AppName, SettingsSection, FontSizeKey, QString::number(m_services.font.Size()));
}
