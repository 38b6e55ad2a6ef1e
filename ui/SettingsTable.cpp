// The graphics table of the settings dialog: one row per setting, a label and a combo box named like
// the setting.

#include "ui/Settings.h"

#include "platform/DisplayModes.h"
#include "ui/MainDialog.h"
#include "ui/SettingsRules.h"
#include "ui/SettingsUi.h"
#include "ui/VardenComboBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>

namespace {

QString translated(const QString& key)
{
    // Looks key up in the "Settings" translation context, passing it as UTF-8.
    return QCoreApplication::translate("Settings", key.toUtf8().constData());
}

} // namespace

// Clearing m_rows and the table first lets the table be rebuilt without doubled rows. The four
// fixed rows come first, then each option m_options lists as visible, and finally all labels and
// translatable values get their texts.
void Settings::buildGraphicsTable()
{
    m_rows.clear();
    m_ui->tableWidget->setRowCount(0);
    addTableRow(QStringLiteral("DisplayMode"), GraphicsOptions::option(QStringLiteral("DisplayMode"))->values, true);
    // Resolution values are screen sizes and are shown untranslated.
    addTableRow(QStringLiteral("Resolution"), screenResolutions(), false);
    addTableRow(QStringLiteral("SkipIntroVideo"), GraphicsOptions::option(QStringLiteral("SkipIntroVideo"))->values,
                true);
    addTableRow(QStringLiteral("Quality"), GraphicsOptions::option(QStringLiteral("Quality"))->values, true);
    for (const QString& name : m_options.visibleOptions())
        addTableRow(name, GraphicsOptions::option(name)->values, true);
    retranslateTable();
}

void Settings::addTableRow(const QString& name, const QStringList& values, bool translateValues)
{
    TableRow entry;
    entry.name = name;
    // name must be known to GraphicsOptions::option, since its result is dereferenced here.
    entry.key = GraphicsOptions::option(name)->key;
    entry.values = values;
    entry.translateValues = translateValues;
    entry.label = new QTableWidgetItem;
    entry.label->setFlags(Qt::ItemIsEnabled);
    entry.combo = new VardenComboBox;
    entry.combo->setObjectName(name);
    entry.combo->setFocusPolicy(Qt::NoFocus);
    for (const QString& value : values)
        entry.combo->addItem(translateValues ? translated(GraphicsOptions::valueKey(value)) : value);

    const int index = m_ui->tableWidget->rowCount();
    m_ui->tableWidget->insertRow(index);
    // The table takes ownership of the label item and the combo. m_rows keeps plain pointers to
    // them, in the same order as the table's rows.
    m_ui->tableWidget->setItem(index, 0, entry.label);
    m_ui->tableWidget->setCellWidget(index, 1, entry.combo);
    m_rows.append(entry);
}

void Settings::retranslateTable()
{
    for (TableRow& entry : m_rows) {
        entry.label->setText(translated(entry.key));
        if (!entry.translateValues)
            continue;
        // Only indices present both in the values and in the combo get a text.
        for (int index = 0; index < entry.values.size() && index < entry.combo->count(); ++index)
            entry.combo->setItemText(index, translated(GraphicsOptions::valueKey(entry.values[index])));
    }
    m_ui->tableWidget->resizeColumnToContents(0);
}

// Linear search by name; returns the first matching row, or null when the table has no such row.
Settings::TableRow* Settings::row(const QString& name)
{
    for (TableRow& entry : m_rows) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// Returns null for a name without a row, which callers such as LoadControls check before using the
// combo.
VardenComboBox* Settings::optionCombo(const QString& name) const
{
    for (const TableRow& entry : m_rows) {
        if (entry.name == name)
            return entry.combo;
    }
    return nullptr;
}

void Settings::fillResolutions()
{
    TableRow* resolution = row(QStringLiteral("Resolution"));
    if (!resolution)
        return;
    resolution->values = screenResolutions();
    // The blocker keeps the clearing and refilling from emitting index changes; the caller picks
    // the index afterwards.
    const QSignalBlocker blocker(resolution->combo);
    resolution->combo->clear();
    resolution->combo->addItems(resolution->values);
}

QStringList Settings::screenResolutions() const
{
    // Without a main window the primary screen is used; with no screen at all, the list holds only
    // the fallback entry.
    QScreen* screen = m_main ? m_main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return ResolutionList({});
    // The system lists modes in device pixels; the screen's geometry is in device-independent ones.
    const QSize size = screen->geometry().size() * screen->devicePixelRatio();
    return ResolutionList(Platform::displayModes(screen->name().toStdString(), size.width(), size.height()));
}
