/*
 * Builds interface pieces from nodes and components, from single rectangles up to popups, pooled
 * lists and item cells. Place sets a rectangle, Box and Fill add a child through it, Picture and
 * Label dress it, and the larger builders combine these and return the parts as plain pointers.
 * Nothing is remembered between calls except the world, which Picture asks for the sprite
 * catalogue. Inside a builder the order counts: sizes are known before parts are computed from
 * them, and parts are assigned before a control's first refresh. Click and scroll listeners hold a
 * Ref and check it before use.
 */
#include "ui/kit/UiKit.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GridLayout.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/SpriteCatalog.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/ToastNotify.h"
#include "ui/UILimitReach.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/KitControls.h"
#include "ui/kit/KitGrid.h"
#include "ui/kit/KitItemCell.h"
#include "ui/kit/KitLayout.h"
#include "ui/kit/KitList.h"
#include "ui/kit/KitTabBar.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

// The pivot is put at the centre, so position means the middle of the box, and the builders below
// compute their offsets from box centres. The component is reused if the node has one, so a placed
// node can be placed again, as Confirm does with the popup's panel.
engine::RectTransform* UiKit::Place(engine::Node& node, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                    engine::Vector2 position, engine::Vector2 size) {
    auto* rect = node.GetOrAddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Node* UiKit::Box(engine::Node& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size) {
    engine::Node* node = parent.AddChild(name);
    Place(*node, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return node;
}

engine::Node* UiKit::Fill(engine::Node& parent, const std::string& name) {
    engine::Node* node = parent.AddChild(name);
    Place(*node, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    return node;
}

// Reuses the node's image if there is one. An empty sprite name skips the catalogue and gives the
// plain coloured rectangle, which is how covers, knobs and scroll backgrounds are made. The type
// is changed only for a sprite with borders, so a caller that needs another type must set it after
// this call.
engine::Image* UiKit::Picture(engine::Node& node, const std::string& sprite, engine::Color color) {
    auto* image = node.GetOrAddComponent<engine::Image>();
    image->sprite = sprite.empty() ? nullptr : m_world.Local<engine::SpriteCatalog>().Find(sprite);
    // A picture that stretches keeps its corners by its nine slices.
    if (image->sprite && image->sprite->hasBorder()) image->type = engine::Image::Type::Sliced;
    // Without a picture the plain rectangle shows in the colour; with one, the picture's own.
    image->color = image->sprite ? engine::Color::white() : color;
    return image;
}

engine::Node* UiKit::Panel(engine::Node& parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size) {
    engine::Node* node = Box(parent, name, position, size);
    Picture(*node, UiStyle::SPRITE_PANEL, UiStyle::PANEL_NAVY);
    return node;
}

// The text gets a child node of its own, so a node that already carries an image or a button can
// have several labels. With raycastTarget off, a press on the words goes to the control behind
// them.
engine::Text* UiKit::Label(engine::Node& parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size, const std::string& text, int fontSize) {
    engine::Node* node = Box(parent, name, position, size);
    auto* label = node->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = UiStyle::TEXT;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// Builds the frame only; the close button does nothing yet. The caller adds its popup component to
// root and passes it blackPanel, mainPanel and close->button, as Confirm does.
UiKit::PopupParts UiKit::PopupFrame(engine::Node& parent, const std::string& name, const std::string& title) {
    PopupParts parts;
    parts.root = Fill(parent, name);
    // Inactive before its components come: the popup's creation hook runs at its first show.
    parts.root->SetActive(false);
    parts.blackPanel = Fill(*parts.root, "blackPanel");
    // The image's raycastTarget is left alone here, unlike on the decorative pictures, because the
    // backdrop has to catch presses.
    auto* backdrop = parts.blackPanel->AddComponent<engine::Image>();
    backdrop->color = UiStyle::BACKDROP;
    parts.mainPanel = Box(*parts.root, "mainPanel", {0, 0}, UiStyle::POPUP);
    Picture(*parts.mainPanel, UiStyle::SPRITE_POPUP, UiStyle::PANEL_NAVY);
    // The centre of a title strip whose upper edge meets the panel's: for a panel 1000 high and a
    // title 100 high, 500 - 50 = 450. The close button is centred on the same height.
    const float top = UiStyle::POPUP.y / 2 - UiStyle::POPUP_TITLE_HEIGHT / 2;
    // The width gives up one close button on both sides, not just the right, so that the title
    // stays centred on the panel.
    parts.title = Label(*parts.mainPanel, "txtTitle", {0, top},
                        {UiStyle::POPUP.x - 2 * UiStyle::CLOSE_BUTTON.x, UiStyle::POPUP_TITLE_HEIGHT}, title,
                        UiStyle::FONT_TITLE);
    parts.title->color = UiStyle::TEXT_TITLE;
    const engine::Vector2 corner{UiStyle::POPUP.x / 2 - UiStyle::CLOSE_BUTTON.x / 2 - UiStyle::PADDING, top};
    parts.close = Button(*parts.mainPanel, "btnClose", corner, UiStyle::CLOSE_BUTTON, "X");
    return parts;
}

// Without an icon or a price the label takes the full height, and the button's icon and price
// fields are not set. If either is given, both parts are made, so code that changes them later
// must know which kind of button it has.
KitButton* UiKit::Button(engine::Node& parent, const std::string& name, engine::Vector2 position,
                         engine::Vector2 size, const std::string& label, const std::string& icon,
                         const std::string& price) {
    engine::Node* node = Box(parent, name, position, size);
    auto* kit = node->AddComponent<KitButton>();
    kit->background = Picture(*node, UiStyle::SPRITE_BUTTON, UiStyle::ACCENT);
    auto* button = node->AddComponent<engine::Button>();
    button->targetGraphic = kit->background;
    kit->button = button;
    const bool twoLines = !icon.empty() || !price.empty();
    // With a button 100 high, line is 50: the label is centred at y 25 and the price at y -25,
    // each 50 high, so together they fill the button.
    const float line = size.y / 2;
    kit->label = Label(*node, "txtLabel", {0, twoLines ? line / 2 : 0}, {size.x, twoLines ? line : size.y}, label,
                       UiStyle::FONT_BODY);
    if (twoLines) {
        // The icon is as high as one line, and its width is scaled by the same factor to keep the
        // proportions of UiStyle::ICON: 60 by 80 on a line of 40 becomes 30 by 40.
        engine::Node* iconNode = Box(*node, "icon", {-size.x / 2 + UiStyle::ICON.x / 2 + UiStyle::PADDING, -line / 2},
                                     {UiStyle::ICON.x * line / UiStyle::ICON.y, line});
        kit->icon = Picture(*iconNode, icon, UiStyle::ACCENT);
        kit->icon->raycastTarget = false;
        // A button with only a price still owns an icon node, hidden because there is no picture
        // to show.
        iconNode->SetActive(!icon.empty());
        kit->price = Label(*node, "txtPrice", {0, -line / 2}, {size.x, line}, price, UiStyle::FONT_BODY);
    }
    return kit;
}

UiKit::IconCounter UiKit::IconWithCounter(engine::Node& parent, const std::string& name, engine::Vector2 position,
                                          const std::string& icon) {
    IconCounter parts;
    parts.root = Panel(parent, name, position, UiStyle::COUNTER);
    const float left = -UiStyle::COUNTER.x / 2;
    engine::Node* iconNode = Box(*parts.root, "icon", {left + UiStyle::ICON.x / 2 + UiStyle::PADDING / 2, 0},
                                 UiStyle::ICON);
    parts.icon = Picture(*iconNode, icon, UiStyle::ACCENT);
    parts.icon->raycastTarget = false;
    // The text takes what the icon leaves, with half the padding on either side of the icon. For a
    // counter 200 wide, an icon 40 wide and a padding of 10, the icon spans -95 to -55 and the
    // text, 150 wide and centred at 25, spans -50 to 100.
    const float textWidth = UiStyle::COUNTER.x - UiStyle::ICON.x - UiStyle::PADDING;
    parts.counter = Label(*parts.root, "txtCounter", {UiStyle::COUNTER.x / 2 - textWidth / 2, 0},
                          {textWidth, UiStyle::COUNTER.y}, "0", UiStyle::FONT_NUMBER);
    return parts;
}

UiKit::ProgressBar UiKit::Bar(engine::Node& parent, const std::string& name, engine::Vector2 position,
                              engine::Vector2 size) {
    ProgressBar parts;
    parts.root = Box(parent, name, position, size);
    Picture(*parts.root, UiStyle::SPRITE_BAR_FRAME, UiStyle::BAR_FRAME)->raycastTarget = false;
    engine::Node* fill = Fill(*parts.root, "fill");
    parts.fill = Picture(*fill, UiStyle::SPRITE_BAR_FILL, UiStyle::BAR_FILL);
    // Must come after Picture, which may have made the image Sliced; the fill amount belongs to
    // the Filled type.
    parts.fill->type = engine::Image::Type::Filled;
    parts.fill->fillMethod = engine::Image::FillMethod::Horizontal;
    parts.fill->raycastTarget = false;
    parts.fill->SetFillAmount(0);
    return parts;
}

// One pass of the loop adds one entry to each of tabs, locks and dots, so an index means the same
// tab in all three.
KitTabBar* UiKit::TabBar(engine::Node& parent, const std::string& name, engine::Vector2 position, float width,
                         const std::vector<std::string>& labels) {
    engine::Node* node = Box(parent, name, position, {width, UiStyle::TAB_HEIGHT});
    auto* bar = node->AddComponent<KitTabBar>();
    // Three labels over a width of 600 give tabs 200 wide, centred at -200, 0 and 200. Without
    // labels the division by zero is avoided and no tab is made.
    const float tabWidth = labels.empty() ? width : width / static_cast<float>(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        const float x = -width / 2 + tabWidth * (static_cast<float>(i) + 0.5f);
        KitButton* tab = Button(*node, "tab" + std::to_string(i), {x, 0}, {tabWidth, UiStyle::TAB_HEIGHT}, labels[i]);
        bar->tabs.emplace_back(tab);
        engine::Node* lock = Fill(*tab->node(), "lockObj");
        Picture(*lock, {}, UiStyle::LOCK_COVER)->raycastTarget = false;
        // An active cover means a locked tab, so it has to be hidden before Select(0) below, which
        // would otherwise be refused.
        lock->SetActive(false);
        bar->locks.emplace_back(lock);
        bar->dots.emplace_back(RedDot(*tab->node()));
        tab->button->onClick.AddListener([bar = engine::Ref<KitTabBar>(bar), index = static_cast<int32_t>(i)] {
            if (KitTabBar* b = bar.get()) b->Select(index);
        });
    }
    // Runs before the caller has the bar, so no onSelect listener hears this first choice; a
    // screen has to show its first page itself or call Select again. With no tabs the call is
    // ignored and Selected() stays -1.
    bar->Select(0);
    return bar;
}

// Shared by List and Grid. The view's own image takes presses, so the area between cells belongs
// to the scroll view too. The content starts with no height; the list gives it one when its count
// is set.
engine::ScrollRect* UiKit::VerticalScroll(engine::Node& node) {
    auto* view = Picture(node, {}, UiStyle::PANEL_NAVY);
    view->raycastTarget = true;
    auto* scroll = node.AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::Node* content = node.AddChild("content");
    auto* contentRect = Place(*content, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    // Place centres the pivot, so it is moved to the top edge afterwards. The content then grows
    // downwards when its height is set, and its y position is the distance scrolled, which
    // KitList::Refresh reads as the offset. The position is set again to hold for the new pivot.
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetAnchoredPosition({0, 0});
    scroll->content = contentRect;
    return scroll;
}

// The caller still has to give the list its fill callback and then its count; until then the cells
// all lie on the first row. cellHeight must be above zero, as the pool size is divided by it.
KitList* UiKit::List(engine::Node& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                     float cellHeight, const std::function<void(engine::Node& cell)>& makeCell) {
    engine::Node* node = Box(parent, name, position, size);
    engine::ScrollRect* scroll = VerticalScroll(*node);
    engine::Node* content = scroll->content->node();
    auto* list = node->AddComponent<KitList>();
    list->scroll = scroll;
    list->cellHeight = cellHeight;
    // One more cell than the view holds: a half-scrolled view shows parts of both ends.
    const int cells = static_cast<int>(std::ceil(size.y / cellHeight)) + 1;
    std::vector<engine::Ref<engine::Node>> pool;
    for (int i = 0; i < cells; ++i) {
        engine::Node* cell = content->AddChild("cell" + std::to_string(i));
        // The anchors span the content's top edge, so a cell follows the content's width and keeps
        // its own height. With a centred pivot, the first row's middle is half a cell below the
        // top.
        auto* rect = Place(*cell, {0, 1}, {1, 1}, {0, -cellHeight / 2}, {0, cellHeight});
        rect->SetAnchoredPosition({0, -cellHeight / 2});
        if (makeCell) makeCell(*cell);
        pool.emplace_back(cell);
    }
    list->SetCells(std::move(pool));
    scroll->onValueChanged.AddListener([list = engine::Ref<KitList>(list)](engine::Vector2) {
        if (KitList* l = list.get()) l->Refresh();
    });
    return list;
}

// The region must have its size before this call, because its height is read once to size the
// pool. The grid gets its scroll view and gridSpec before SetCells and SetCount, and it starts
// with no items.
KitGrid* UiKit::Grid(engine::Node& region, const std::string& name, const GridSpec& gridSpec,
                     const std::function<void(engine::Node& cell)>& makeCell) {
    engine::Node* node = Fill(region, name);
    engine::ScrollRect* scroll = VerticalScroll(*node);
    engine::Node* content = scroll->content->node();
    auto* grid = node->AddComponent<KitGrid>();
    grid->scroll = scroll;
    grid->gridSpec = gridSpec;
    // Sized for the tallest canvas, so a region stretched on a long phone is still covered.
    const float step = gridSpec.cell.y + gridSpec.spacing.y;
    // The region may grow by as much as the tallest canvas exceeds the reference one. For a region
    // 800 high, 400 of growth and a step of 200, that is 1200 / 200 + 1 = 7 rows, or 28 cells in
    // four columns. A step of zero or less gives a single row.
    const float tallest =
        node->GetComponent<engine::RectTransform>()->rect().height + UiStyle::TALLEST_CANVAS_HEIGHT - UiStyle::REFERENCE.y;
    const int rows = step > 0 ? static_cast<int>(std::ceil(tallest / step)) + 1 : 1;
    const int cells = rows * std::max(1, gridSpec.columns);
    std::vector<engine::Ref<engine::Node>> pool;
    pool.reserve(static_cast<size_t>(cells));
    for (int i = 0; i < cells; ++i) {
        engine::Node* cell = content->AddChild("cell" + std::to_string(i));
        // Placed before makeCell, so that ItemCell can read the cell's size there.
        Place(*cell, {0, 1}, {0, 1}, {0, 0}, gridSpec.cell);
        if (makeCell) makeCell(*cell);
        pool.emplace_back(cell);
    }
    grid->SetCells(std::move(pool));
    grid->SetCount(0);
    return grid;
}

// The cell must be sized before this call: the icon, text lines, bar and badge are computed from
// its size once and do not follow a later change, while the selection and lock covers stretch with
// it. The child pictures and labels take no presses, so the button on the cell itself gets them.
KitItemCell* UiKit::ItemCell(engine::Node& cell) {
    auto* item = cell.AddComponent<KitItemCell>();
    const engine::Vector2 size = cell.GetOrAddComponent<engine::RectTransform>()->size();
    item->frame = Picture(cell, {}, UiStyle::GRADE[0]);
    auto* button = cell.AddComponent<engine::Button>();
    button->targetGraphic = item->frame;
    item->button = button;
    // Leaves ITEM_FRAME of the frame visible on every side: with a frame of 5, a cell of 160 holds
    // an icon of 150.
    engine::Node* icon = Box(cell, "icon", {0, 0}, {size.x - 2 * UiStyle::ITEM_FRAME, size.y - 2 * UiStyle::ITEM_FRAME});
    item->icon = Picture(*icon, {}, UiStyle::GRADE[0]);
    item->icon->raycastTarget = false;
    const float line = size.y * UiStyle::ITEM_LINE;
    item->txtLevel = Label(cell, "txtLevel", {0, size.y / 2 - line / 2}, {size.x, line}, "", UiStyle::FONT_BODY);
    item->txtCount = Label(cell, "txtCount", {0, -size.y / 2 + line / 2}, {size.x, line}, "", UiStyle::FONT_BODY);
    // Just over the count line.
    ProgressBar bar =
        Bar(cell, "bar", {0, -size.y / 2 + line + UiStyle::ITEM_FRAME}, {size.x, 2 * UiStyle::ITEM_FRAME});
    item->bar = bar.root;
    item->barFill = bar.fill;
    const float badge = size.x * UiStyle::ITEM_BADGE;
    engine::Node* select = Fill(cell, "selectObj");
    Picture(*select, {}, UiStyle::SELECTED)->raycastTarget = false;
    item->selectObj = select;
    engine::Node* equip = Box(cell, "equipObj", {-size.x / 2 + badge / 2, size.y / 2 - badge / 2}, {badge, badge});
    Picture(*equip, {}, UiStyle::EQUIPPED)->raycastTarget = false;
    item->equipObj = equip;
    engine::Node* lock = Fill(cell, "lockObj");
    Picture(*lock, {}, UiStyle::LOCK_COVER)->raycastTarget = false;
    item->lockObj = lock;
    item->dot = RedDot(cell);
    // Comes last, when the parts above are all assigned, to put the new cell into the state of a
    // default item.
    item->Show({});
    return item;
}

// Made at the parent's centre, for the caller to move. The background and knob are assigned before
// SetIsOn(false) sets the first state, and the knob lets presses through to the button under it.
KitToggle* UiKit::Toggle(engine::Node& parent, const std::string& name) {
    engine::Node* node = Box(parent, name, {0, 0}, UiStyle::TOGGLE);
    auto* toggle = node->AddComponent<KitToggle>();
    toggle->background = Picture(*node, {}, UiStyle::CANNOT_AFFORD);
    auto* button = node->AddComponent<engine::Button>();
    button->targetGraphic = toggle->background;
    toggle->button = button;
    engine::Node* knob = Box(*node, "knob", {0, 0}, UiStyle::TOGGLE_KNOB);
    Picture(*knob, {}, UiStyle::KNOB)->raycastTarget = false;
    toggle->knob = knob;
    toggle->SetIsOn(false);
    button->onClick.AddListener([self = engine::Ref<KitToggle>(toggle)] {
        if (KitToggle* t = self.get()) t->Flip();
    });
    return toggle;
}

KitCountdown* UiKit::Countdown(engine::Node& parent, const std::string& name, KitClock clock, KitTimeFormat format) {
    engine::Text* label = Label(parent, name, {0, 0}, UiStyle::COUNTDOWN, "", UiStyle::FONT_NUMBER);
    auto* countdown = label->node()->AddComponent<KitCountdown>();
    countdown->label = label;
    countdown->clock = clock;
    countdown->format = format;
    return countdown;
}

// The price line exists only if icon or price is not empty here, so a price that arrives later
// needs a placeholder or an icon from the start. canAfford is stored before Refresh, so the
// button's first look already depends on it.
KitPriceButton* UiKit::PriceButton(engine::Node& parent, const std::string& name, engine::Vector2 size,
                                   const std::string& label, const std::string& icon, const std::string& price,
                                   std::function<bool()> canAfford) {
    KitButton* button = Button(parent, name, {0, 0}, size, label, icon, price);
    auto* priced = button->node()->AddComponent<KitPriceButton>();
    priced->button = button;
    priced->canAfford = std::move(canAfford);
    priced->Refresh();
    return priced;
}

UILimitReach* UiKit::LimitReach(engine::Node& parent, const std::string& name, const std::string& text) {
    engine::Node* node = Box(parent, name, {0, 0}, UiStyle::LIMIT_LABEL);
    Picture(*node, UiStyle::SPRITE_PANEL, UiStyle::PANEL_NAVY)->raycastTarget = false;
    Label(*node, "txtLimit", {0, 0}, UiStyle::LIMIT_LABEL, text, UiStyle::FONT_BODY)->color = UiStyle::LOSE_TEXT;
    auto* limit = node->AddComponent<UILimitReach>();
    // Never in the way of a press, and unseen until it pops.
    engine::CanvasGroup* group = limit->canvasGroup();
    group->blocksRaycasts = false;
    group->interactable = false;
    // Hidden by scale, not by SetActive, so the node stays active while it is unseen.
    node->transform().SetLocalScale({0, 0, 0});
    return limit;
}

KitConfirm* UiKit::Confirm(engine::Node& parent, const std::string& name, const std::string& title,
                           const std::string& yes, const std::string& no) {
    PopupParts parts = PopupFrame(parent, name, title);
    auto* confirm = parts.root->AddComponent<KitConfirm>();
    confirm->blackPanel = parts.blackPanel;
    confirm->mainPanel = parts.mainPanel;
    confirm->btnClose = parts.close->button;
    // The frame was built for UiStyle::POPUP. Once the panel takes the confirm size, the title and
    // close button would keep offsets meant for the larger one, so both are anchored anew after
    // this line.
    UiKit::Place(*parts.mainPanel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, UiStyle::CONFIRM);
    KitLayout::Anchor(*parts.title->node(), Align::Top);
    KitLayout::Anchor(*parts.close->node(), Align::TopRight, {UiStyle::PADDING, 0});
    // Two title heights are taken off and the text is centred, which leaves one strip at the top
    // for the title and an equal one at the bottom for the answers.
    confirm->txtMessage = Label(*parts.mainPanel, "txtMessage", {0, 0}, {UiStyle::CONFIRM.x - 2 * UiStyle::PADDING,
                                UiStyle::CONFIRM.y - 2 * UiStyle::POPUP_TITLE_HEIGHT}, "", UiStyle::FONT_BODY);
    engine::GridLayout* answers = KitLayout::Row(*parts.mainPanel, "answers", UiStyle::BUTTON, UiStyle::PADDING,
                                                 Align::Bottom, {0, UiStyle::PADDING});
    confirm->btnNo = Button(*answers->node(), "btnNo", {0, 0}, UiStyle::BUTTON, no);
    confirm->btnYes = Button(*answers->node(), "btnYes", {0, 0}, UiStyle::BUTTON, yes);
    confirm->btnYes->button->onClick.AddListener([self = engine::Ref<KitConfirm>(confirm)] {
        if (KitConfirm* c = self.get()) c->Yes();
    });
    confirm->btnNo->button->onClick.AddListener([self = engine::Ref<KitConfirm>(confirm)] {
        if (KitConfirm* c = self.get()) c->OnHideClick();
    });
    // The row is laid out only after both buttons are in it; they were made at {0, 0} and get
    // their places here.
    answers->Apply();
    return confirm;
}

// The dot's centre lies half its size in from the owner's top right corner, so a dot of 20 sits at
// (-10, -10) and touches both edges from inside. It takes no presses, so that corner of the owner
// still works.
engine::Node* UiKit::RedDot(engine::Node& owner) {
    engine::Node* dot = owner.AddChild("notiObj");
    auto* rect = Place(*dot, {1, 1}, {1, 1}, {0, 0}, {UiStyle::RED_DOT_SIZE, UiStyle::RED_DOT_SIZE});
    rect->SetAnchoredPosition({-UiStyle::RED_DOT_SIZE / 2, -UiStyle::RED_DOT_SIZE / 2});
    auto* image = dot->AddComponent<engine::Image>();
    image->color = UiStyle::RED_DOT;
    image->raycastTarget = false;
    dot->SetActive(false);
    return dot;
}

// The node is made inactive before it gets components, as in PopupFrame. ToastNotify is added
// last, when the canvas group and the txtContent label are already there, and it is handed no
// references to them.
ToastNotify* UiKit::Toast(engine::Node& parent, const std::string& name) {
    engine::Node* node = Box(parent, name, {0, 0}, UiStyle::TOAST);
    node->SetActive(false);
    // A toast never blocks a press.
    auto* group = node->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    Picture(*node, UiStyle::SPRITE_PANEL, UiStyle::PANEL_NAVY)->raycastTarget = false;
    Label(*node, "txtContent", {0, 0}, UiStyle::TOAST, "", UiStyle::FONT_BODY);
    return node->AddComponent<ToastNotify>();
}

}  // namespace Drovik
