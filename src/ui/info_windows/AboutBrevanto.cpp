/*
 * Builds a dialog of named labels, a read-only disclaimer and an OK button, and fills in the texts
 * in a second step. The constructor sets what no language changes: the product name, version,
 * build and date. SetCaptions finds the other labels by object name and writes their texts, once
 * at the end of construction and again at each LanguageChanged. The names given in the constructor
 * and those in the table of SetCaptions therefore have to agree.
 */
#include "AboutBrevanto.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "l10n/DisclaimerText.h"
#include "l10n/Localisation.h"
#include "settings/AppName.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Ok = 3,
    OemBrands = 2129,
    OtherTransceivers = 2130,
    Purpose = 2133,
    BuildDate = 2445,
    WindowCaption = 2580,
    Build = 3031,
    SupportedOsLabel = 3033,
    Version = 3034,
    SupportedOs = 4900
};

// The date of the build the window has always shown.
const QString FixedBuildDate = QStringLiteral("2/28/2013");

// A label's text: "&&" stands for one "&", as the captions are written.
QString LabelText(const QString &caption)
{
    // A label without a buddy shows every "&" as it stands, so "A && B" would appear with both
    // signs; here it becomes "A & B". The copy is needed because replace() changes the string in
    // place.
    return QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The object name is the handle by which SetCaptions finds the label again. Labels made without
// text stay blank until then.
QLabel *Named(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLabel *Picture(QWidget *parent, const char *name, QStyle::StandardPixmap icon)
{
    QLabel *picture = Named(parent, name);
    // The size is an upper limit: an icon the style has only in smaller sizes gives a smaller
    // picture.
    picture->setPixmap(parent->style()->standardIcon(icon).pixmap(48, 48));
    return picture;
}
}

AboutBrevanto::AboutBrevanto(const QString &versionText, const QString &buildText, const Localisation &texts, QWidget *owner)
    : QDialog(owner), m_texts(texts), m_disclaimer(new QPlainTextEdit(this)), m_ok(new QPushButton(this))
{
    setObjectName(QStringLiteral("AboutBrevanto"));
    QLabel *product = Named(this, "Label2", AppName);
    QFont productFont = product->font();
    // Scaled from the label's own font, so the heading follows the desktop's setting: 10 points
    // become 20.
    productFont.setPointSizeF(productFont.pointSizeF() * 2);
    productFont.setBold(true);
    product->setFont(productFont);
    QLabel *purpose = Named(this, "Label3");
    purpose->setWordWrap(true);

    auto *facts = new QGridLayout;
    // The last row has no value here because its text depends on the language and comes from
    // SetCaptions.
    const struct
    {
        const char *label;
        const char *value;
        QString text;
    } rows[] = {{"VersionLabel", "VersionValueLabel", versionText},
                {"BuildLabel", "BuildValueLabel", buildText},
                {"BuildDateLabel", "BuildDateValueLabel", FixedBuildDate},
                {"OsLabel", "OsValueLabel", QString()}};
    int row = 0;
    for (const auto &r : rows) {
        facts->addWidget(Named(this, r.label), row, 0);
        facts->addWidget(Named(this, r.value, r.text), row, 1);
        ++row;
    }
    // After the loop row is 4, which puts this pair directly below the four rows of the table.
    facts->addWidget(Named(this, "Label6"), row, 0);
    facts->addWidget(Named(this, "Label7"), row, 1);
    // Spare width goes to the values, and the label column stays as narrow as its texts allow.
    facts->setColumnStretch(1, 1);

    m_disclaimer->setObjectName(QStringLiteral("DisclaimerField"));
    m_disclaimer->setReadOnly(true);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);

    auto *heading = new QHBoxLayout;
    heading->addWidget(Picture(this, "Picture2", QStyle::SP_ComputerIcon));
    auto *titles = new QVBoxLayout;
    titles->addWidget(product);
    titles->addWidget(purpose);
    heading->addLayout(titles, 1);
    heading->addWidget(Picture(this, "Picture3", QStyle::SP_DriveNetIcon));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(facts);
    layout->addWidget(m_disclaimer, 1);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(&texts, &Localisation::LanguageChanged, this, &AboutBrevanto::SetCaptions);
    // Has to come after all labels are made: SetCaptions uses what it finds by name without
    // testing for null.
    SetCaptions();
    const QFontMetrics metrics(font());
    // The size is measured in the window's font, 64 letters wide and 30 lines high. With a line
    // spacing of 16 pixels that is a height of 480.
    resize(metrics.horizontalAdvance(QString(64, u'x')), metrics.lineSpacing() * 30);
    // Comes after resize(), since the position depends on the final size.
    CentreOverMainWindow(*this, owner);
}

void AboutBrevanto::SetCaptions()
{
    // The space between the two words belongs to the caption text itself; nothing is added here.
    setWindowTitle(Caption(m_texts, WindowCaption, "About ") + AppName);
    const struct
    {
        const char *name;
        int id;
        const char *design;
    } labels[] = {{"Label3", Purpose, "A graphical terminal for Orvalt (Vindel && Vindel) Inmarsat-C transceivers"},
                  {"VersionLabel", Version, "Version:"},
                  {"BuildLabel", Build, "Build:"},
                  {"BuildDateLabel", BuildDate, "Date:"},
                  {"OsLabel", SupportedOsLabel, "Supported OS:"},
                  {"OsValueLabel", SupportedOs, "Linux (X11 or Wayland desktop)"},
                  {"Label6", OtherTransceivers, "Other supported transceivers:"},
                  {"Label7", OemBrands, "OEM brands of QX-6470"}};
    for (const auto &label : labels)
        findChild<QLabel *>(QLatin1String(label.name))->setText(LabelText(Caption(m_texts, label.id, label.design)));
    // On a button "&" marks the shortcut letter, so this caption does not go through LabelText.
    m_ok->setText(Caption(m_texts, Ok, "&OK"));
    m_disclaimer->setPlainText(DisclaimerText(m_texts));
}
