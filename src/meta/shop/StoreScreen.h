// What the shop and the ad-free offer share: waiting for the catalogue and for the store.
#pragma once

#include <string>

#include "foundation/records/IAPProductDef.h"
#include "foundation/screens/ClosableScreen.h"

namespace pellora {

/// The store's own price, or the catalogue's while that is unknown.
std::string shownPrice(const IAPProductDef& product);

class StoreScreen : public ClosableScreen {
public:
    using ClosableScreen::ClosableScreen;

    void CleanUp() override;

protected:
    static constexpr const char* nothingForSale = "Currently, No Items are available for sale.";

    /// Refreshes the catalogue behind the wait overlay; backing out of that closes the screen.
    void waitForCatalogue();
    /// The refresh has ended, well or not. The overlay is still up.
    virtual void getInAppProductListCallBack() = 0;
    /// Shows the message, and closes the overlay and the screen with it.
    void closeWithMessage(const std::string& title, const std::string& message);

    /// Puts the wait overlay up, and calls `request` once that has slid in.
    void askStore(Action request);

private:
    void onLoaderPopAtStart() { close(); }
    void onCallbackErrorDialogPop();

    /// The overlay is up for the catalogue. That wait ends with the screen.
    bool waitingForResponse = false;
    Scope catalogueRequest;
};

}  // namespace pellora
