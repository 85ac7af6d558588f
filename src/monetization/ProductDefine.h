#pragma once
#include <string>
#include <string_view>
#include <vector>

// A store product: its id and whether it can be bought again.
struct ProductIAP {
    enum class ProductType { Consumable, NonConsumable };
    std::string productId;
    ProductType productType = ProductType::Consumable;
};

// The thirteen store products, in product-index order. Each id is the application's store
// identifier (a setting), a dot and the product's suffix; only the starter offer is bought once.
class ProductDefine {
public:
    static ProductIAP GEM_1, GEM_2, GEM_3, GEM_4, GEM_5, GEM_6;
    static ProductIAP PACK_1, PACK_2, PACK_3, PACK_4, START_OFFER, PACK_IAP_1, PACK_IAP_2;
    static std::vector<ProductIAP> arr;

    // Builds the products for the store identifier `storeId` (e.g. "com.studio.game").
    static void Init(std::string_view storeId);
    static const std::vector<ProductIAP>& GetListProducts() { return arr; }
    // The product index of an id, or -1.
    static int IndexOf(std::string_view productId);
    // Back to a fresh process (tests).
    static void ResetStatics();
};
