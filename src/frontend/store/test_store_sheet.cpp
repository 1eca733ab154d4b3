/*
 * Builds a hidden sheet once and reuses it for each purchase in the test store. The store's
 * onConfirmationDue fills in the product and shows the sheet, and each of the three buttons hides
 * it and reports its own outcome through Answer. The store must outlive the sheet, whose buttons
 * refer to it.
 */
#include "frontend/store/test_store_sheet.h"

#include "client/gui/kit/kit.h"
#include "platform/store/test_store.h"

namespace korvalen {

using namespace kit;

namespace {

constexpr int kSortOrder = 900;

}  // namespace

void BuildTestStoreSheet(SceneObject& parent, TestStore& store) {
    SceneObject& sheet = Group(parent, "TestStoreSheet").Hidden().With<ui::Canvas>(kLandscape, kSortOrder);
    const Widget panel = PopupPanel(Dimmer(sheet), 1400);
    panel->padding.top = 120;
    PanelTitle(panel, "", "Test store");

    const Widget line = Row(RaisedPanel(panel).Height(200), {.padding = {44, 0, 56, 8}});
    Icon(line, "gem").Size(130);
    const Widget title = Heading(line, "", "", {.size = theme::kHeadingText, .align = Align::Start});
    const Widget price = Heading(line, "", "").FitWidth();
    Paragraph(panel, "", "This is a test purchase. No money is taken.").FitHeight();

    const Widget answers = Row(Group(panel).Height(150));
    const auto addAnswer = [&](std::string name, const ButtonLook& look, TestStore::Outcome outcome) {
        // The press comes after addAnswer has returned, so the outcome is captured by value.
        Button(answers, std::move(name), look, [&sheet, &store, outcome] {
            // Hidden before the answer is given, so that a confirmation which the answer might set
            // off is not hidden again.
            sheet.SetActive(false);
            store.Answer(outcome);
        }).Width(400);
    };
    addAnswer("testStoreCancel_Button", {.caption = "Cancel", .color = theme::kCancel}, TestStore::Outcome::Cancel);
    addAnswer("testStoreFail_Button", {.caption = "Make it fail", .color = theme::kRaised}, TestStore::Outcome::Fail);
    addAnswer("testStoreBuy_Button", {.caption = "Buy", .color = theme::kConfirm}, TestStore::Outcome::Succeed);

    // The title and price widgets are local, so the handler takes copies of them. The texts are
    // set before the sheet appears.
    store.onConfirmationDue.Subscribe(sheet, [&sheet, title, price](const StoreProduct& product) {
        title->SetText(product.title);
        price->SetText(product.localizedPrice);
        sheet.SetActive(true);
    });
}

}  // namespace korvalen
