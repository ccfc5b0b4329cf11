/*
 * Builds a dialog from its design texts, then lays the string table's texts over them, once at the
 * start and again whenever the language changes.
 */
#include "NoticeForm.h"

#include "CentreOverMainWindow.h"

#include "l10n/Localisation.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr int OkText = 1906;
}

// The design texts go in first because SetCaptions skips what the table lacks. The string table is
// held by reference and must outlive the form.
NoticeForm::NoticeForm(const Texts &design, const Localisation &texts, QWidget *mainWindow)
    : QDialog(mainWindow), m_design(design), m_texts(texts), m_label(new QLabel(QLatin1String(design.text), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    // Closing deletes the form, so it must be created with new and not used once closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QLatin1String(design.caption));
    m_label->setObjectName(QStringLiteral("Label1"));
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_ok->setDefault(true);
    // Escape rejects the dialog, which closes it just as OK does.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    // The texts are set before the size is fitted, and the size before centring, so the notice is
    // centred at the size its translated text needs.
    SetCaptions();
    connect(&texts, &Localisation::LanguageChanged, this, &NoticeForm::SetCaptions);
    adjustSize();
    CentreOverMainWindow(*this, mainWindow);
}

void NoticeForm::SetCaptions()
{
    // Each text is looked up and replaced on its own, so a missing one does not hold back the
    // others.
    if (const QString caption = m_texts.LoadResString(m_design.captionId); !caption.isEmpty())
        setWindowTitle(caption);
    if (const QString text = m_texts.LoadResString(m_design.textId); !text.isEmpty())
        m_label->setText(text);
    if (const QString ok = m_texts.LoadResString(OkText); !ok.isEmpty())
        m_ok->setText(ok);
}
