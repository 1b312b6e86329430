#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

// The advert glue that lives for the whole run: the "AdsManager" object with the advert
// manager, the local advertising network, the advert switch and the screens the network
// shows its adverts on (the modal card over everything, the small banner strip and the
// large banner at the top edge). The banners are drawn below the store's panels or, for
// the large one, in the top band where no panel puts its buttons.
engine::Object* MakeAdsManager(engine::World& world);

}  // namespace game
