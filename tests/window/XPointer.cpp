/*
 * Finds a window by its caption, turns a pixel of it into a display position and has the X server
 * make pointer, button, wheel and key events there through XTest. Connect opens the one display
 * connection that the calls share and the destructor closes. Pointer actions that take a title
 * look the window up afresh and queue a motion first, then their button events, and end in XSync.
 * Release and Key act wherever the pointer already is.
 */
#include "window/XPointer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstring>

namespace windowtest {

// Keeps Xlib's types out of the header. It has no destructor of its own, so dropping a Parts does
// not close the connection.
struct XPointer::Parts {
    Display* display = nullptr;
};

namespace {

bool Titled(Display* display, Window window, const std::string& title) {
    XTextProperty name{};
    if (!XGetWMName(display, window, &name) || !name.value) return false;
    // The lengths must agree as well as the bytes: a window called "tidewar click" does not match
    // "tidewar click test".
    const bool same = name.nitems == title.size() && std::memcmp(name.value, title.data(), title.size()) == 0;
    XFree(name.value);
    return same;
}

// The window titled `title` below `parent`, depth first; 0 when there is none. A window manager
// may have put the game's window inside a frame of its own.
Window FindTitled(Display* display, Window parent, const std::string& title) {
    Window root = 0, up = 0, found = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    // Each child is tested before its own descendants, and the first match ends the walk at every
    // level. The parent passed in is not tested itself.
    for (unsigned i = 0; i < count && !found; ++i)
        found = Titled(display, children[i], title) ? children[i] : FindTitled(display, children[i], title);
    if (children) XFree(children);
    return found;
}

}  // namespace

std::unique_ptr<XPointer> XPointer::Connect(std::string& problem) {
    auto parts = std::make_unique<Parts>();
    parts->display = XOpenDisplay(nullptr);
    if (!parts->display) {
        problem = "no X display to connect to";
        return nullptr;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(parts->display, &event, &error, &major, &minor)) {
        // No XPointer exists yet whose destructor would close the display, so this path closes it
        // by hand.
        XCloseDisplay(parts->display);
        problem = "the X server has no test extension (XTEST)";
        return nullptr;
    }
    return std::unique_ptr<XPointer>(new XPointer(std::move(parts)));
}

XPointer::XPointer(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}

// The display is open here, since Connect builds an XPointer only after both of its checks pass.
XPointer::~XPointer() { XCloseDisplay(m_parts->display); }

bool XPointer::Point(const std::string& title, int x, int y, std::string& problem) {
    Display* display = m_parts->display;
    const Window root = DefaultRootWindow(display);
    const Window window = FindTitled(display, root, title);
    if (!window) {
        problem = "no window titled '" + title + "' on the display";
        return false;
    }
    int atX = 0, atY = 0;
    Window child = 0;
    // XTest moves the pointer in root coordinates: for a window whose top left is at (100, 50),
    // pixel (20, 30) becomes (120, 80).
    if (!XTranslateCoordinates(display, window, root, x, y, &atX, &atY, &child)) {
        problem = "the window is on another screen";
        return false;
    }
    // This only queues the motion; the caller's XSync sends it along with any button events, in
    // order.
    XTestFakeMotionEvent(display, DefaultScreen(display), atX, atY, CurrentTime);
    return true;
}

bool XPointer::Click(const std::string& title, int x, int y, std::string& problem) {
    if (!Point(title, x, y, problem)) return false;
    Display* display = m_parts->display;
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    // Once the server has answered, it has handled the fake events and sent on what they caused.
    XSync(display, False);
    return true;
}

bool XPointer::Press(const std::string& title, int x, int y, std::string& problem) {
    if (!Point(title, x, y, problem)) return false;
    // The button stays down on the server after the return, until Release lets it go.
    XTestFakeButtonEvent(m_parts->display, Button1, True, CurrentTime);
    XSync(m_parts->display, False);
    return true;
}

bool XPointer::MoveTo(const std::string& title, int x, int y, std::string& problem) {
    if (!Point(title, x, y, problem)) return false;
    XSync(m_parts->display, False);
    return true;
}

void XPointer::Release() {
    XTestFakeButtonEvent(m_parts->display, Button1, False, CurrentTime);
    XSync(m_parts->display, False);
}

bool XPointer::Wheel(const std::string& title, int x, int y, int notches, std::string& problem) {
    if (!Point(title, x, y, problem)) return false;
    // X turns the wheel as presses of buttons 4 (up) and 5 (down).
    const unsigned button = notches > 0 ? Button4 : Button5;
    // With notches at -3 button 5 is pressed and released three times; with 0 only the pointer
    // moves.
    for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
        XTestFakeButtonEvent(m_parts->display, button, True, CurrentTime);
        XTestFakeButtonEvent(m_parts->display, button, False, CurrentTime);
    }
    XSync(m_parts->display, False);
    return true;
}

bool XPointer::Key(const std::string& title, const std::string& keysym, std::string& problem) {
    Display* display = m_parts->display;
    // The lookup only proves that the window exists; its result is not used to direct the key.
    if (!FindTitled(display, DefaultRootWindow(display), title)) {
        problem = "no window titled '" + title + "' on the display";
        return false;
    }
    const KeySym sym = XStringToKeysym(keysym.c_str());
    // A keycode of 0 covers both an unknown name and a keysym that the current keyboard mapping
    // lacks. No modifier is pressed with the key.
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (!code) {
        problem = "no key for '" + keysym + "'";
        return false;
    }
    // Without a window manager the keyboard follows the pointer, which the last click left there.
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
    return true;
}

}  // namespace windowtest
