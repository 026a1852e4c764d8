#include "ForeignWindows.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <functional>
#include <vector>

bool TForeignWindowService::TitleMatches(const QString& ATitle, const QString& AFileName,
                                         const QString& AProgram) {
    if (AFileName.isEmpty() || !ATitle.startsWith(AFileName)) return false;
    QString rest = ATitle.mid(AFileName.size());
    // A file with unsaved changes is marked after its name.
    if (rest.startsWith(QStringLiteral("[*]")))
        rest = rest.mid(3);
    else if (rest.startsWith(u'*'))
        rest = rest.mid(1);
    return rest.startsWith(QStringLiteral(" - ") + AProgram) ||
           rest.startsWith(QString::fromUtf8(" \u2014 ") + AProgram);
}

TForeignWindowService::TWindow TForeignWindowService::WaitForWindow(const QString& AFileName,
                                                                    const QString& AProgram, int AMsec) {
    if (!Available()) return 0;
    QElapsedTimer waited;
    waited.start();
    TWindow window = FindByTitle(AFileName, AProgram);
    while (!window && waited.elapsed() < AMsec) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
        window = FindByTitle(AFileName, AProgram);
    }
    return window;
}

namespace {

// Where no window of another program can be reached.
class TNullForeignWindows : public TForeignWindowService {
public:
    bool Available() const override { return false; }
    TWindow FindByTitle(const QString&, const QString&) override { return 0; }
    void RemoveDecoration(TWindow) override {}
    void Place(TWindow, const QRect&) override {}
    QRect Geometry(TWindow) override { return {}; }
    void Activate(TWindow) override {}
    void SendKeys(TWindow, TKeys) override {}
};

class TX11ForeignWindows : public TForeignWindowService {
public:
    explicit TX11ForeignWindows(Display* ADisplay) : FDisplay(ADisplay) {}
    ~TX11ForeignWindows() override { XCloseDisplay(FDisplay); }

    bool Available() const override { return true; }

    TWindow FindByTitle(const QString& AFileName, const QString& AProgram) override {
        Window found = 0;
        const std::function<void(Window, int)> walk = [&](Window AParent, int ADepth) {
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(FDisplay, AParent, &root, &parent, &children, &count)) return;
            for (unsigned i = 0; i < count && !found; ++i) {
                if (TitleMatches(Title(children[i]), AFileName, AProgram))
                    found = children[i];
                else if (ADepth < 3)
                    walk(children[i], ADepth + 1);
            }
            if (children) XFree(children);
        };
        walk(DefaultRootWindow(FDisplay), 0);
        return found;
    }

    void RemoveDecoration(TWindow AWindow) override {
        // flags (decorations given), functions, decorations (none), input mode, status
        long hints[5] = {2, 0, 0, 0, 0};
        const Atom atom = XInternAtom(FDisplay, "_MOTIF_WM_HINTS", False);
        XChangeProperty(FDisplay, Window(AWindow), atom, atom, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(hints), 5);
        XFlush(FDisplay);
    }

    void Place(TWindow AWindow, const QRect& AGeometry) override {
        XMoveResizeWindow(FDisplay, Window(AWindow), AGeometry.x(), AGeometry.y(),
                          unsigned(qMax(1, AGeometry.width())), unsigned(qMax(1, AGeometry.height())));
        XFlush(FDisplay);
    }

    QRect Geometry(TWindow AWindow) override {
        XSync(FDisplay, False);
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(FDisplay, Window(AWindow), &attributes)) return {};
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(FDisplay, Window(AWindow), DefaultRootWindow(FDisplay), 0, 0, &x, &y, &child);
        return {x, y, attributes.width, attributes.height};
    }

    void Activate(TWindow AWindow) override {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = Window(AWindow);
        event.xclient.message_type = XInternAtom(FDisplay, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 1; // from an application
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(FDisplay, DefaultRootWindow(FDisplay), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XRaiseWindow(FDisplay, Window(AWindow));
        XSetInputFocus(FDisplay, Window(AWindow), RevertToParent, CurrentTime);
        XFlush(FDisplay);
    }

    void SendKeys(TWindow AWindow, TKeys AKeys) override {
        const bool viewAll = AKeys == TKeys::ViewAll;
        if (FakeKeys(viewAll)) return;
        // Without the XTest extension the keys go to the window as sent events.
        const unsigned state = ControlMask | (viewAll ? ShiftMask : 0);
        const KeyCode code = XKeysymToKeycode(FDisplay, viewAll ? XK_V : XK_0);
        for (const int type : {KeyPress, KeyRelease}) {
            XEvent event{};
            event.xkey.type = type;
            event.xkey.display = FDisplay;
            event.xkey.window = Window(AWindow);
            event.xkey.root = DefaultRootWindow(FDisplay);
            event.xkey.time = CurrentTime;
            event.xkey.state = state;
            event.xkey.keycode = code;
            event.xkey.same_screen = True;
            XSendEvent(FDisplay, Window(AWindow), True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                       &event);
        }
        XFlush(FDisplay);
    }

private:
    // Ctrl (and Shift) with the key, pressed and released in turn as a keyboard does, to
    // the window that has the focus; false without the XTest extension.
    bool FakeKeys(bool AViewAll) {
        using TFakeKeyEvent = int (*)(Display*, unsigned, Bool, unsigned long);
        static const auto fake = reinterpret_cast<TFakeKeyEvent>(
            QLibrary::resolve(QStringLiteral("Xtst"), 6, "XTestFakeKeyEvent"));
        if (!fake) return false;
        std::vector<KeyCode> keys{XKeysymToKeycode(FDisplay, XK_Control_L)};
        if (AViewAll) keys.push_back(XKeysymToKeycode(FDisplay, XK_Shift_L));
        keys.push_back(XKeysymToKeycode(FDisplay, AViewAll ? XK_V : XK_0));
        for (const KeyCode key : keys)
            fake(FDisplay, key, True, CurrentTime);
        for (auto key = keys.rbegin(); key != keys.rend(); ++key)
            fake(FDisplay, *key, False, CurrentTime);
        XFlush(FDisplay);
        return true;
    }

    QString Title(Window AWindow) const {
        const Atom name = XInternAtom(FDisplay, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(FDisplay, "UTF8_STRING", False);
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        QString title;
        if (XGetWindowProperty(FDisplay, AWindow, name, 0, 1024, False, utf8, &type, &format, &items, &after,
                               &data) == Success &&
            data) {
            title = QString::fromUtf8(reinterpret_cast<const char*>(data), int(items));
            XFree(data);
        }
        if (title.isEmpty()) {
            char* plain = nullptr;
            if (XFetchName(FDisplay, AWindow, &plain) && plain) {
                title = QString::fromLocal8Bit(plain);
                XFree(plain);
            }
        }
        return title;
    }

    Display* FDisplay;
};

} // namespace

std::shared_ptr<TForeignWindowService> TForeignWindowService::CreateSystem() {
    // Wayland keeps other programs' windows out of reach.
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
        qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::make_shared<TNullForeignWindows>();
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::make_shared<TNullForeignWindows>();
    return std::make_shared<TX11ForeignWindows>(display);
}
