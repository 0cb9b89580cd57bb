#include "toolkit/controls/ComboBox.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStringListModel>

#include <algorithm>

namespace toolkit {

ComboBox::ComboBox(QWidget* container)
    : Control(new QComboBox(container)), combo_(static_cast<QComboBox*>(widget())), items_(new QStringListModel(combo_))
{
    combo_->setModel(items_);
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);
    combo_->setMaxVisibleItems(16);
    // Controls are placed in twips: the list's size never follows its items, so nothing needs to
    // measure every item (thousands of them in a long list).
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // When editing ends (Enter, or the focus leaving the edit line) Qt selects the item whose text
    // matches the edit line and reports it as activated. Here only a choice from the list is a
    // choice: a typed or code-set text stays in the edit line and raises no Click.
    QLineEdit* edit = combo_->lineEdit();
    disconnect(edit, &QLineEdit::editingFinished, combo_, nullptr);
    disconnect(edit, &QLineEdit::returnPressed, combo_, nullptr);
    connect(combo_, &QComboBox::activated, this, &ComboBox::Click);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && !wheelChooses_ && watched == combo_) {
        event->ignore();
        return true;
    }
    return Control::eventFilter(watched, event);
}

void ComboBox::AddItem(const QString& item)
{
    int at = combo_->count();
    if (sorted_) {
        at = 0;
        while (at < combo_->count() && QString::compare(combo_->itemText(at), item, Qt::CaseInsensitive) <= 0) {
            ++at;
        }
    }
    // Adding an item must not change the edit line.
    const QString text = combo_->currentText();
    const QSignalBlocker quiet(combo_);
    combo_->insertItem(at, item);
    combo_->setCurrentIndex(-1);
    combo_->setEditText(text);
}

void ComboBox::AddItems(const QStringList& items)
{
    const QString text = combo_->currentText();
    const QSignalBlocker quiet(combo_);
    QStringList all = items_->stringList();
    all.append(items);
    if (sorted_) {
        // A stable sort keeps equal items in the order they came, as inserting one by one after the
        // items that sort before or equal to them does.
        std::stable_sort(all.begin(), all.end(), [](const QString& left, const QString& right) {
            return QString::compare(left, right, Qt::CaseInsensitive) < 0;
        });
    }
    items_->setStringList(all);
    combo_->setCurrentIndex(-1);
    combo_->setEditText(text);
}

void ComboBox::RemoveItem(int index)
{
    const QString text = combo_->currentText();
    const QSignalBlocker quiet(combo_);
    combo_->removeItem(index);
    combo_->setCurrentIndex(-1);
    combo_->setEditText(text);
}

void ComboBox::Clear()
{
    const QSignalBlocker quiet(combo_);
    combo_->clear();
    combo_->setEditText(QString());
}

int ComboBox::ListCount() const
{
    return combo_->count();
}

QString ComboBox::List(int index) const
{
    return combo_->itemText(index);
}

int ComboBox::ListIndex() const
{
    return combo_->currentIndex();
}

QString ComboBox::Text() const
{
    return combo_->currentText();
}

void ComboBox::setText(const QString& text)
{
    const QSignalBlocker quiet(combo_);
    combo_->setCurrentIndex(-1);
    combo_->setEditText(text);
}

} // namespace toolkit
