/*
 * Sells one catalogue of coin packs through three store interfaces. loadDetails() and sell() do
 * the shared work on the sandbox, and each store translates the reply into its own listener's
 * calls. Only the Google store writes purchases to the database, where they stay until consumed;
 * the other two just report them. The listener is kept as a plain pointer and used unchecked when
 * a reply arrives, so it must be set before other calls are made and must outlive them.
 */
#include "host/sandbox/SandboxBilling.h"

#include <fmt/format.h>

namespace host {

using namespace platform;

namespace {

// Serves as a marker as well as a message: the Amazon store compares a reply's reason with it to
// tell an invalid SKU from other failures.
constexpr std::string_view UNKNOWN_PRODUCT = "unknown product";

/// A product id is any prefix, a dot and the name of one of these.
struct Listing {
    std::string_view pack;
    std::string_view title;
    int cents;
};

// Whole cents, from which findProduct() derives each form of the price.
constexpr Listing CATALOGUE[] = {
    {"tiny", "Extra Coins", 99},   {"small", "Pocketful of Coins", 499}, {"medium", "Stack of Coins", 999},
    {"big", "Bag of Coins", 1999}, {"huge", "Truckload of Coins", 4999}, {"extreme", "Bank of Coins", 9999},
};

std::optional<Product> findProduct(const std::string& id) {
    // For "com.game.small" this looks up "small". Without a dot, rfind() gives npos, and adding 1
    // wraps to 0, so the whole id is looked up.
    const auto* listing = std::ranges::find(CATALOGUE, id.substr(id.rfind('.') + 1), &Listing::pack);
    if (listing == std::end(CATALOGUE))
        return std::nullopt;
    // With 499 cents the text is "$4.99", the micros are 4,990,000 and the price is 4.99. The id
    // is kept with its prefix, as the caller gave it.
    return Product{.id = id,
                   .title = std::string(listing->title),
                   .priceText = fmt::format("${}.{:02}", listing->cents / 100, listing->cents % 100),
                   .priceMicros = listing->cents * std::int64_t{10'000},
                   .currencyCode = "USD",
                   .description = "Coins to spend in the game.",
                   .price = listing->cents / 100.0,
                   .locale = "en_US@currency=USD"};
}

struct Details {
    Products known;
    ProductIds unknown;
};

// The ids are sorted into known and unknown at once, in the order given, and wait for the reply.
// The handler gets these details even when the call fails, so it must look at the reply first.
void loadDetails(Sandbox& sandbox, const ProductIds& ids, std::function<void(const Reply&, Details)> handler) {
    Details details;
    for (const std::string& id : ids) {
        if (const auto product = findProduct(id))
            details.known.push_back(*product);
        else
            details.unknown.push_back(id);
    }
    sandbox.answer("store.details", Value::map({{"ids", Value::list({ids.begin(), ids.end()})}}),
                   [details, handler = std::move(handler)](const Reply& reply) { handler(reply, details); });
}

/// Asks the player; a product that is not listed fails without a question.
void sell(Sandbox& sandbox, std::string_view storeName, const std::string& id, Sandbox::Handler handler) {
    const Value arguments = Value::map({{"id", id}});
    const auto product = findProduct(id);
    // The call is still logged and still takes its scripted reply, but that reply is ignored: even
    // a scripted success, or a missing network, ends as an unknown product.
    if (!product)
        return sandbox.answer("store.purchase", arguments, [handler](const Reply&) {
            handler({Reply::Outcome::Failure, std::string(UNKNOWN_PRODUCT)});
        });
    sandbox.ask("store.purchase", arguments,
                {.title = std::string(storeName),
                 .message = "This is a test. No money is charged.",
                 .rows = {{product->title, product->priceText}},
                 .confirmLabel = "Buy"},
                std::move(handler));
}

// Only for replies that did not succeed: whatever is not a cancellation becomes a general error
// that carries the reply's reason.
GoogleBilling::Error errorOf(const Reply& reply) {
    using Error = GoogleBilling::Error;
    return reply.cancelled() ? Error{Error::USER_CANCELLED, "cancelled"} : Error{Error::GENERAL, reply.reason};
}

} // namespace

// Items that the database already holds are left alone. The primary key is what lets grant()
// notice a duplicate.
SandboxGoogleBilling::SandboxGoogleBilling(Sandbox& sandbox) : _sandbox(sandbox) {
    _sandbox.database().execute("CREATE TABLE IF NOT EXISTS owned_items (id TEXT PRIMARY KEY)");
}

bool SandboxGoogleBilling::grant(const std::string& itemId) {
    // The count of changed rows is 1 for a new item and 0 when the insert was ignored because the
    // id is there.
    return _sandbox.database().execute("INSERT OR IGNORE INTO owned_items VALUES (?)", {itemId}) == 1;
}

void SandboxGoogleBilling::startService(std::string_view /*licensingKey*/, Listener& listener) {
    _listener = &listener;
    // Starting needs no network, so a device that is offline still gets a ready service unless the
    // script says otherwise.
    _sandbox.answerOnDevice("store.start", {}, [this](const Reply& reply) {
        if (reply.succeeded())
            _listener->onServiceReady();
        else
            _listener->onServiceNotSupported();
    });
}

void SandboxGoogleBilling::loadItemDetails(const ProductIds& ids) {
    // The details come by value because the titles are changed here. Ids that are not in the
    // catalogue are simply left out of the list; the listener is not told of them.
    loadDetails(_sandbox, ids, [this](const Reply& reply, Details details) {
        if (!reply.succeeded())
            return _listener->onItemDetailsFailed(errorOf(reply));
        for (Product& item : details.known)
            item.title += " (Zun Cricket)";
        _listener->onItemDetailsLoaded(details.known);
    });
}

void SandboxGoogleBilling::loadInventory(bool /*withDetails*/, const ProductIds& /*extraIds*/) {
    // The table is read when the reply arrives, not when the call is made, so a purchase completed
    // in between is included. The items come in the order in which they were added.
    _sandbox.answer("store.inventory", {}, [this](const Reply& reply) {
        if (!reply.succeeded())
            return _listener->onInventoryFailed(errorOf(reply));
        ProductIds owned;
        for (const Value& row : _sandbox.database().query("SELECT id FROM owned_items ORDER BY rowid"))
            owned.push_back(row["id"].toText());
        _listener->onInventoryLoaded(owned);
    });
}

void SandboxGoogleBilling::purchaseItem(const std::string& itemId) {
    // Ownership is tested only after the player has confirmed, by trying to insert the item. An
    // item that is still owned therefore shows the sheet again and then fails; it can be bought
    // anew once consumed.
    sell(_sandbox, "Google Play", itemId, [this, itemId](const Reply& reply) {
        if (!reply.succeeded())
            _listener->onPurchaseFailed(itemId, errorOf(reply));
        else if (grant(itemId))
            _listener->onPurchaseSucceeded(itemId);
        else
            _listener->onPurchaseFailed(itemId, {Error::ITEM_ALREADY_OWNED, "item already owned"});
    });
}

void SandboxGoogleBilling::consumeItem(const std::string& itemId) {
    _sandbox.answer("store.consume", Value::map({{"id", itemId}}), [this, itemId](const Reply& reply) {
        // Deleting the row is also the test for ownership: of two consume calls for one purchase,
        // the second deletes nothing and fails.
        if (!reply.succeeded())
            _listener->onConsumeFailed(itemId, errorOf(reply));
        else if (_sandbox.database().execute("DELETE FROM owned_items WHERE id = ?", {itemId}) == 1)
            _listener->onConsumeSucceeded(itemId);
        else
            _listener->onConsumeFailed(itemId, {Error::ITEM_NOT_OWNED, "item not owned"});
    });
}

void SandboxAmazonPurchasing::connect(Listener& listener) {
    _listener = &listener;
    // A failure is not reported at all: the listener just never hears that the SDK is available.
    _sandbox.answerOnDevice("store.start", {}, [this](const Reply& reply) {
        if (reply.succeeded())
            _listener->onSdkAvailable(/*sandbox=*/true);
    });
}

void SandboxAmazonPurchasing::loadItemData(const ProductIds& skus) {
    // Unlike the Google store, this one passes the unknown SKUs on. A failure is reported without
    // its reason.
    loadDetails(_sandbox, skus, [this](const Reply& reply, const Details& details) {
        if (reply.succeeded())
            _listener->onItemDataLoaded(details.known, details.unknown);
        else
            _listener->onItemDataFailed();
    });
}

void SandboxAmazonPurchasing::purchaseItem(const std::string& sku) {
    // A cancelled purchase has no case of its own and is reported as failed. Nothing is stored, so
    // the same SKU can be bought again at once.
    sell(_sandbox, "Amazon Appstore", sku, [this, sku](const Reply& reply) {
        if (reply.succeeded())
            _listener->onPurchaseSucceeded(sku);
        else if (reply.reason == UNKNOWN_PRODUCT)
            _listener->onPurchaseSkuInvalid(sku);
        else
            _listener->onPurchaseFailed(sku);
    });
}

void SandboxAppStore::loadProductDetails(const ProductIds& ids) {
    loadDetails(_sandbox, ids, [this](const Reply& reply, const Details& details) {
        if (reply.succeeded())
            _listener->onProductDetailsLoaded(details.known, details.unknown);
        else
            _listener->onProductDetailsFailed(reply.reason);
    });
}

void SandboxAppStore::purchaseProduct(const std::string& productId) {
    // The order of the tests matters: cancelling comes before the reasons, and what is left, an
    // unknown product included, counts as a plain failure. Neither the deferred nor the failed
    // report names the product.
    sell(_sandbox, "App Store", productId, [this, productId](const Reply& reply) {
        if (reply.succeeded())
            _listener->onPurchaseSucceeded(productId);
        else if (reply.cancelled())
            _listener->onPurchaseCancelled();
        else if (reply.reason == AWAITS_APPROVAL)
            _listener->onPurchaseDeferred();
        else
            _listener->onPurchaseFailed();
    });
}

} // namespace host
