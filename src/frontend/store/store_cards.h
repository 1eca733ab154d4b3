#pragma once

#include <string>

#include "engine/scene/component.h"

namespace korvalen {

class StoreInfo;
struct ConvertableProduct;
struct InappProduct;

// A gem pack, which is bought in the app store.
class StoreCard final : public Component {
public:
    explicit StoreCard(const InappProduct& pack) : product(pack) {}

    static void Build(SceneObject& parent, const InappProduct& pack, const std::string& price);

    const InappProduct& product;

private:
    void OnButtonPressed() const;
};

// Coins or a chest, which are bought for gems once the popup has been confirmed.
class IngameStoreCard final : public Component {
public:
    IngameStoreCard(const ConvertableProduct& offer, StoreInfo& popup) : product(offer), _storeInfo(popup) {}

    static void Build(SceneObject& parent, const ConvertableProduct& offer, StoreInfo& popup);

    // Performs the exchange.
    void ChestOfferRoll() const;

    const ConvertableProduct& product;

private:
    void OnConvertButtonPressed();

    StoreInfo& _storeInfo;
};

}  // namespace korvalen
