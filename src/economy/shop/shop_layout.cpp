/*
 * Builds the shop page as a node tree and hands back references to the parts that ShopView goes on
 * using. Build makes an empty scrolling column; the two Add methods then append a VIP banner and a
 * grid of hint packs, and return the components that take the data. FitShelves comes last, since
 * it measures the column that they have filled. Orientation decides the shelf width, the number of
 * columns and the scale.
 */
#include "economy/shop/shop_layout.h"

#include "economy/shop/views/shelf_views.h"
#include "economy/shop/vip_layouts.h"
#include "frame/boot/app_facts.h"
#include "platform/text/localization.h"
#include "shell/theme/screens.h"
#include "shell/widgets/scroll_rect_adapter.h"

namespace tessaly::economy {
namespace {

constexpr int kHintPacks = 4;
constexpr float kPackHeight = 316;
constexpr float kShelfTitleHeight = 64;
constexpr float kShelfNoteHeight = 56;
/// At this scale the shelves fill the height of a screen on its side.
constexpr float kLandscapeScale = 1.36f;

/// On its side the screen has room for all the packs in a row.
int PackColumns() { return AppFacts::IsLandscape() ? kHintPacks : 2; }
float ShelfWidth() { return AppFacts::IsLandscape() ? 1180 : ui::ColumnWidth(); }

void AddShelfTitle(Node& shelf) {
  Node& row = ui::Row(shelf, "Heading", ui::Top(0, 44, 8), 16, Anchor::kLeft);
  const ui::Placement place = ui::Centered({0, 44});
  ui::HugText(ui::Label(row, "Title", place, ui::Term("Popups/Shop/Hints/Title"), theme::kHeading));
  ui::HugText(ui::Label(row, "About", place, ui::Term("Popups/Shop/Hints/About"), theme::kCaption));
}

}  // namespace

ShopLayout ShopLayout::Build(Node& root) {
  const ui::PageParts page = ui::Page(root, ui::Term("Popups/Shop/Title"));
  const ui::ScrollParts list = ui::ScrollArea(page.body, "ShopList", ui::Fill());
  list.viewport.Add<shell::ScrollRectAdapter>();
  auto& shelves = ui::Relay(ui::Group(list.content, "Shelves", ui::Top(0, 0)))
                      .Add<LineLayout>(LineSettings{.spacing = theme::kGap,
                                                    .padding = {.bottom = 16, .top = 8},
                                                    .alignment = Anchor::kTop,
                                                    .fitContent = true});
  return {root.Add<CanvasGroup>(), page.headerBackground, list.viewport, list.content, shelves};
}

ShopViewSubscribeShelfItem& ShopLayout::AddSubscribeShelf() const {
  Node& banner = ui::Group(shelves.node(), "VipBanner", ui::Centered({ShelfWidth(), 392}));
  AddVipPanel(banner);

  const float inset = AppFacts::IsLandscape() ? 230 : 36;
  AddCrown(banner, ui::At(Anchor::kTopRight, {-inset, -50}, {200, 200}));
  ui::Label(banner, "Title", ui::Top(24, 56, inset), ui::Term("Popups/Subscribe/Title"),
            theme::kTitle.Sized(44).Tinted(theme::kWhite).Left());
  AddVipBenefits(ui::Column(banner, "Benefits", ui::Top(92, 180, inset), 4), theme::kWhite,
                 theme::kWhite, 40);

  const ui::Button buy = ui::SecondaryButton(banner, "VipBuy", ui::Bottom(26, 80, inset),
                                             platform::Translate("Popups/Shop/Vip/Buy"));
  buy.face.SetColor(theme::kWhite);
  buy.node.Add<PurchaseTrigger>();
  return banner.Add<ShopViewSubscribeShelfItem>(buy.label);
}

ShopViewListShelfItem& ShopLayout::AddHintShelf() const {
  const int columns = PackColumns();
  // Comes out even in both orientations: 4 / 4 gives one row and 4 / 2 gives two. A count that the
  // columns don't divide would lose its last row here.
  const int rows = kHintPacks / columns;
  // A step is a pack and the gap after it. The last pack in a row has no such gap, so one is added
  // to the shelf width before it is divided.
  const Vec2 step{(ShelfWidth() + theme::kGap) / columns, kPackHeight + theme::kGap};
  // One row needs 64 + 316 + 56 = 436, as the gaps cancel out; two rows need 752 and one gap.
  const float height = kShelfTitleHeight + step.y * rows - theme::kGap + kShelfNoteHeight;
  Node& shelf =
      ui::Relay(ui::Group(shelves.node(), "HintShelf", ui::Centered({ShelfWidth(), height})));
  AddShelfTitle(shelf);

  std::vector<ShopViewShopItem*> packs;
  for (int tier = 0; tier < kHintPacks; ++tier) {
    const int row = tier / columns;
    // Y grows upwards, hence the minus signs. In two columns, tier 3 lands one step to the right
    // and one step below the first row.
    const Vec2 corner{step.x * (tier % columns), -kShelfTitleHeight - step.y * row};
    Node& pack = ui::Group(shelf, "HintPack" + std::to_string(tier + 1),
                           ui::At(Anchor::kTopLeft, corner, step - Vec2(theme::kGap)));
    packs.push_back(&pack.Add<ShopViewSingleBagItemDeliverContractShopItem>(tier));
  }
  ui::Label(shelf, "Note", ui::Bottom(0, 32), ui::Term("Popups/Shop/Note"),
            theme::kCaption.Sized(22));
  return shelf.Add<ShopViewListShelfItem>(std::move(packs));
}

void ShopLayout::FitShelves() const {
  Node& column = shelves.node();
  // The scale at which a shelf just fits between the margins. On a narrow landscape screen it is
  // less than kLandscapeScale, and the shelves shrink to it instead of running over the edge.
  const float widest = (contentRect.size().x - 2 * theme::kMargin) / ShelfWidth();
  column.SetScale(AppFacts::IsLandscape() ? std::min(kLandscapeScale, widest) : 1);
  shelves.Arrange();
  // The column's size doesn't include its scale: a height of 436 at 1.36 takes up about 593.
  // Arrange has to run first, so that the size is that of the shelves that show now.
  contentRect.SetHeight(column.size().y * column.scale().y);
}

}  // namespace tessaly::economy
