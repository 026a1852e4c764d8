#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

// Contents a screen fills only while they can be seen (the lists and pictures of its
// tabs): each is tied to a widget and loaded when that widget shows, when what it
// shows has changed since it was last loaded.
class TLoadWhenShown : public QObject {
public:
    explicit TLoadWhenShown(QObject* AParent = nullptr) : QObject(AParent) {}

    // ALoad fills the contents shown by AWidget (a tab page, a panel, a picture).
    void Add(QWidget* AWidget, std::function<void()> ALoad);
    // What the contents show changed: the visible ones are loaded now, the others when they show.
    void Changed();

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    struct TEntry {
        QPointer<QWidget> Widget;
        std::function<void()> Load;
        bool Pending = true;
    };
    static void Load(TEntry& AEntry);

    std::vector<TEntry> FEntries;
};
