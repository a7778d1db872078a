#pragma once

#include "cloud/levels/BubbleLevelDelegate.h"
#include "data/records/activity/DailyRewards.h"
#include "data/records/activity/DailyTasks.h"
#include "data/records/activity/Discounts.h"
#include "data/records/friends/FriendBoards.h"
#include "data/records/friends/Invitations.h"
#include "data/records/friends/Mailbox.h"
#include "data/records/levels/ProgressGates.h"
#include "data/records/levels/Relives.h"
#include "data/records/player/Achievements.h"
#include "data/records/player/PlayFlags.h"
#include "data/records/player/Tutorials.h"
#include "data/records/shop/IceCreamGrowth.h"
#include "data/records/shop/IceCreamProduction.h"
#include "data/store/Calendar.h"
#include "data/store/LocalSettings.h"
#include "data/store/RandomSource.h"
#include "data/store/TextServices.h"

namespace quorrix {

/// The process-wide store of everything the player owns and has done. Frame thread only.
///
/// It is the sum of small families of records, one header and source each under records/. A family names the families
/// that it builds on as its bases and sees no others. They all share the one SaveDocument, hence the virtual bases.
/// Start with store/SaveDocument.h (the save, its counter, the save request) and records/player/Currencies.h (gold).
class GVDataManager final : public BubbleLevelDelegate,
                            public Calendar,
                            public LocalSettings,
                            public RandomSource,
                            public TextServices,
                            public Achievements,
                            public DailyRewards,
                            public DailyTasks,
                            public Discounts,
                            public FriendBoards,
                            public IceCreamGrowth,
                            public IceCreamProduction,
                            public Invitations,
                            public Mailbox,
                            public PlayFlags,
                            public ProgressGates,
                            public Relives,
                            public Tutorials {
public:
    static GVDataManager* sharedManager();

    /// The hand-over: `text` becomes the save, or the default save if it is not a JSON object.
    void loadGame(const char* text);
    /// Reads every record list from the save and runs the daily checks that go with them.
    void readIceCreamData();

    void onLevelSyncFinished() override;

private:
    GVDataManager();
};

}  // namespace quorrix
