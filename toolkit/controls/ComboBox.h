#pragma once

#include "toolkit/controls/Control.h"

#include <QStringList>

class QComboBox;
class QStringListModel;

namespace toolkit {

// A drop-down list with an edit line. Choosing an item, by mouse or with the arrow keys, raises
// Click; setting Text from code only fills the edit line and raises nothing; typing adds no item.
class ComboBox : public Control {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* container);

    // A sorted list inserts each new item at its place in alphabetical order.
    void setSorted(bool sorted) { sorted_ = sorted; }
    // Whether the mouse wheel over the closed list chooses the next or the previous item (the default),
    // or does nothing, where a choice replaces work on the screen.
    void setWheelChooses(bool chooses) { wheelChooses_ = chooses; }

    void AddItem(const QString& item);
    // Adds many items in one fill, as many AddItem calls would leave them (a sorted list sorts once).
    void AddItems(const QStringList& items);
    // Removes item `index`; the edit line stays.
    void RemoveItem(int index);
    // Removes every item and empties the edit line.
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    // The chosen item, -1 when the edit line matches none chosen.
    int ListIndex() const;

    QString Text() const;
    void setText(const QString& text);

Q_SIGNALS:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* combo_;
    // The items as plain texts: a long list costs one text per item, shared with the list it was filled from.
    QStringListModel* items_;
    bool sorted_ = false;
    bool wheelChooses_ = true;
};

} // namespace toolkit
