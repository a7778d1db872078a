/*
 * Builds the list of products for sale from the platform's JSON catalogue and carries a purchase
 * from its start to its callback. `getIAPProducts` gives each product a price and a symbol that
 * suit the platform type and language, and keeps the list in `productList_`, from which
 * `updateIAPGroup` fills a group by index. `buyIAPItem` parks the target and callback in
 * `purchase_`, and `onBuyIapItemCompleted` takes them out again to report success.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "data/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "platform/OBJCHelper.h"
#include "platform/calls/CommerceCalls.h"
#include "platform/calls/DeviceCalls.h"
#include "platform/facade/Commerce.h"

namespace quorrix {
namespace {

/// The Java side lists prices in whole dollars, except on these platform types, where they are shown as listed.
constexpr std::array kLocallyPricedPlatforms{3, 4, 5, 6, 7, 10, 12, 13};
constexpr int kYuanPlatform = 2;
constexpr int kYuanPerDollar = 6;
constexpr int kWonPerDollar = 1100;
constexpr std::string_view kTokenPrice = "0.01";

/// Only the last three digits are set off.
std::string withThousandsComma(std::int64_t amount) {
    constexpr size_t kGroup = 3;
    std::string digits = toText(amount);
    // 1100 becomes "1,100", 999 stays as it is, and 1100000 becomes "1100,000".
    return digits.size() > kGroup ? digits.insert(digits.size() - kGroup, ",") : digits;
}

// The platform type is checked before the language. With 5 whole dollars the yuan platform shows
// "30", Korean shows "5,500" and the remaining languages show "4.99".
std::string priceText(const std::string& listed, const std::string& language) {
    const std::int64_t dollars = leadingInt(listed);
    const int platform = SNSGameHelper_getPlatformType();
    if (std::ranges::count(kLocallyPricedPlatforms, platform) != 0) return listed == kTokenPrice ? "1分钱" : listed;
    if (platform == kYuanPlatform) return toText(dollars * kYuanPerDollar);
    if (language == "ko") return withThousandsComma(dollars * kWonPerDollar);
    // Below one dollar there is no "one cent less" that would not be negative.
    return dollars >= 1 ? concat(dollars - 1, ".99") : listed;
}

std::string symbolText(const Dictionary& item, const std::string& language) {
    if (std::string own = item.getString("Symbol"); !own.empty()) return own;
    if (language != "zh-Hans") return "$";
    // The token price gets a blank, since `priceText` can put the unit into the text itself, as in
    // "1分钱".
    return item.getString("Price") == kTokenPrice ? " " : "￥";
}

Ptr<Dictionary> toProduct(const Dictionary& item, const std::string& language) {
    const std::string sale = item.getString("Sale");
    log::debug("getIAPProducts:", sale);
    auto product = make<Dictionary>();
    product->setString("price", priceText(item.getString("Price"), language));
    product->setString("symbol", symbolText(item, language));
    product->setString("ID", item.getString("ID"));
    product->setInt("amount", leadingInt(item.getString("Quantity")));
    // The key is left out when there is no sale, so that `updateIAPGroup` can tell and keep the
    // group's own value.
    if (!sale.empty()) product->setInt("sale", leadingInt(sale));
    return product;
}

}  // namespace

Array* OBJCHelper::getIAPProducts() {
    // The list is built once, with the language of that moment. While it is still empty, each call
    // tries the catalogue again.
    if (!productList_->empty()) return productList_;
    const Ptr<Dictionary> catalogue = JsonConverter::dictionaryFrom(charsOf(SNSGameHelper_getIAPItemIDText()));
    const Array* items = catalogue ? catalogue->get<Array>("iapitemlist") : nullptr;
    if (items == nullptr) return productList_;

    const std::string language = SNSGameHelper_getLanguagePath().value_or("");
    for (int i = 0; i < items->size(); ++i) {
        // A null entry is skipped and later products move up, so an index counts products, not
        // catalogue entries.
        if (const Dictionary* item = items->at<Dictionary>(i)) productList_->append(toProduct(*item, language));
    }
    return productList_;
}

void OBJCHelper::updateIAPGroup(iapItemGroup* group) {
    const Dictionary* product = group ? getIAPProducts()->at<Dictionary>(group->index) : nullptr;
    if (product == nullptr) return;
    group->amount = product->getInt("amount");
    group->price = product->getString("price");
    group->ID = product->getString("ID");
    group->symbol = product->getString("symbol");
    group->sale = product->getInt("sale", group->sale);
}

void OBJCHelper::buyIAPItem(const char* item, int /*unused*/, Ref* target, TargetCallback callback) {
    // Stored first: the Java side may complete the purchase before the call returns.
    purchase_ = {target, std::move(callback)};
    SNSFunction_buyIAPItem(item);
}

void OBJCHelper::onBuyIapItemCompleted(const char* /*item*/) {
    auto result = make<Dictionary>();
    result->setInt("success", 1);
    // `purchase_` is emptied before the callback runs. The callback can then start another
    // purchase without losing its record, and a second completion does not repeat the first
    // callback.
    std::exchange(purchase_, {}).call(result);
}

}  // namespace quorrix
