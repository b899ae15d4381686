/*
 * Checks how the player keeps play records and the lists of started, finished and favourite
 * pictures in step, in memory and on disk. A test registers pictures by id, saves records with a
 * chosen progress, then restarts the content layer and compares what comes back from the Save
 * folder. The records are the authority: when index files are damaged or a write is cut short, the
 * lists must be rebuilt to agree with them. Interceptors make chosen writes fail, so that retries,
 * the last attempt at quitting and recovery after a kill can be observed.
 */
#include <gmock/gmock.h>

#include "content/player/play_record_codec.h"
#include "tests/content/support/content_test.h"
#include "tests/platform/support/failing_write.h"

namespace tessaly::content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

class PlayerTest : public test::ContentTest {
 protected:
  /// As a list from the server would bring it.
  PicturePtr Meet(const std::string& id) {
    // An id that is already registered yields the picture the player holds, not the new object, so
    // meeting "a" twice in one run gives the same picture.
    return Await(player().RegisterLevels({std::make_shared<PictureData>(id)})).at(0);
  }

  // Not a coroutine: the record is changed before the task is returned, so memory holds the new
  // progress even if the write later fails.
  Task<> Save(const PicturePtr& picture, int progress, bool updateGallery = true) {
    auto record = picture->progressData;
    if (!record) record = std::make_shared<PicturePlayRecord>(picture);
    record->progress = progress;
    // As many ones as the progress, so 10 gives ten entries and 0 clears the playback. A playback
    // that belongs to another save is thus easy to tell.
    record->playback.assign(progress, 1);
    return player().SavePlayRecord(record, updateGallery);
  }

  void Play(const std::string& id, int progress, bool updateGallery = true) {
    Await(Save(Meet(id), progress, updateGallery));
  }

  // Serves for both kinds of file in the folder: records, named by the picture's id, and indexes,
  // such as InProgressList.
  std::filesystem::path FileOf(const std::string& name) const {
    return dataFolder / "Save" / (name + ".data");
  }

  // These ask the player anew at each call, so that a check after a restart reads the restarted
  // lists.
  static const PictureIds& inProgress() { return player().inProgressList.ids(); }
  static const PictureIds& completed() { return player().completedList.ids(); }
  static const PictureIds& favourites() { return player().galleryFavouriteList.ids(); }
};

TEST_F(PlayerTest, SavesMovePicturesBetweenTheLists) {
  // Neither save may list its picture yet: the first leaves the gallery alone, and the second has
  // no progress.
  Play("a", 10, /*updateGallery=*/false);
  Play("opened", 0);
  EXPECT_THAT(inProgress(), IsEmpty());

  // A save moves its picture to the front: after a, b, c, d the order is d c b a, and the second
  // save of b makes it b d c a.
  for (const char* id : {"a", "b", "c", "d", "b"}) Play(id, 20);
  EXPECT_THAT(inProgress(), ElementsAre("b", "d", "c", "a"));

  // Finishing c and then d gives d c. Finishing c again must not move it, unlike a save of a
  // started picture.
  for (const char* id : {"c", "d", "c"}) Play(id, 100);
  EXPECT_THAT(completed(), ElementsAre("d", "c"));
  // Progress 0 takes d out of the completed list without putting it back among the started ones.
  Play("d", 0);

  RestartContent();
  EXPECT_THAT(inProgress(), ElementsAre("b", "a"));
  EXPECT_THAT(completed(), ElementsAre("c"));
}

TEST_F(PlayerTest, AFavouriteNeedsNoColouringAndKeepsItsRecord) {
  const PicturePtr picture = Meet("a");
  const Owner card;
  int redraws = 0;
  picture->AddValueChangedListener(card, [&](auto&) { ++redraws; });

  Await(player().ToggleFavourite(picture));
  EXPECT_THAT(favourites(), ElementsAre("a"));
  EXPECT_TRUE(picture->untouched_forLoading());
  Await(player().ToggleFavourite(picture));
  EXPECT_THAT(favourites(), IsEmpty());
  // One notice for each toggle: a missing one would leave a card out of date, and a double one
  // would redraw it twice.
  EXPECT_EQ(redraws, 2);

  RestartContent();
  // Clearing the mark does not delete the record, even though nothing was coloured.
  ASSERT_TRUE(Meet("a")->progressData);
  EXPECT_FALSE(Meet("a")->progressData->isFavorite);
}

TEST_F(PlayerTest, TheServerDescribesAPictureFirstAndLaterChangesLittle) {
  const auto described = [](PictureUnlockType unlock, PictureSuperscriptType badge,
                            std::string test) {
    auto picture = std::make_shared<PictureData>("a");
    picture->unlockType = unlock;
    picture->superscriptType = badge;
    picture->test = test;
    return Pictures{picture};
  };
  // Set before the save, so that the version is stored and can be expected back after the restart.
  Meet("a")->localZipVersion = 2;
  Play("a", 30);
  RestartContent();

  using enum PictureSuperscriptType;
  // The first description after a restart meets a record already on disk. The picture must take
  // the server's fields and still get its progress and package version from the record, and the
  // record must point back to this picture.
  const PicturePtr picture =
      Await(player().RegisterLevels(described(PictureUnlockType::VIP, New, "1")))[0];
  EXPECT_EQ(picture->progressData->progress, 30);
  EXPECT_EQ(picture->progressData->data(), picture);
  EXPECT_TRUE(picture->localZipisV2());

  // A second description of a known picture returns the object already held. Only the badge
  // follows the server; the unlock type and the test value stay as first described, since they
  // must not change during a run.
  EXPECT_EQ(Await(player().RegisterLevels(described(PictureUnlockType::Video, Hot, "2")))[0],
            picture);
  EXPECT_EQ(picture->unlockType, PictureUnlockType::VIP);
  EXPECT_EQ(picture->superscriptType, Hot);
  EXPECT_EQ(picture->test, "1");
}

TEST_F(PlayerTest, TheGalleryLoadsPageByPageAndNeverInAnOldOrder) {
  // Newest first, the order is now e d c b a.
  for (const char* id : {"a", "b", "c", "d", "e"}) Play(id, 10);
  RestartContent();
  auto& list = player().inProgressList;

  list.Expand(2).Detach();
  // The first expansion is still loading, so this call waits for it and does not ask for nine
  // more: the length is 2, with e and d.
  Await(list.Expand(9));
  ASSERT_EQ(list.Length(), 2);
  EXPECT_EQ(list[1]->id, "d");
  EXPECT_EQ(list[1]->progressData->progress, 10);

  const Task<> overtaken = list.Expand(2);
  // Moving a to the front while a page is loading empties the loaded part. The page under way
  // belongs to the old order and must not be added when it arrives.
  list.ReInsertLevel(PictureData("a"));
  EXPECT_EQ(list.Length(), 0);
  Await(overtaken);
  Await(list.Expand(9));
  PictureIds loaded;
  for (const PicturePtr& picture : list) loaded.push_back(picture->id);
  // Each picture appears once and a comes first. A late page from the old order would show here as
  // a duplicate or a wrong place.
  EXPECT_THAT(loaded, ElementsAre("a", "e", "d", "c", "b"));
  EXPECT_TRUE(list.endReached());
}

TEST_F(PlayerTest, ARecordThatVanishesDoesNotBlockItsPage) {
  for (const char* id : {"a", "b"}) Play(id, 10);
  RestartContent();
  // Removed after the restart, so the index still names b, and the record is missed only when the
  // page loads. As b stands in front of a, it would hold up a if it stopped the page.
  std::filesystem::remove(FileOf("b"));
  Await(player().inProgressList.Expand(9));
  EXPECT_TRUE(log.Contains("Play record not found !!"));
  ASSERT_EQ(player().inProgressList.Length(), 1);
  EXPECT_EQ(player().inProgressList[0]->id, "a");
}

TEST_F(PlayerTest, SavesThatAreQueuedAtQuitAreWrittenInOrder) {
  Pictures pictures;
  // The pictures are met in a loop of their own, so that the saves below are issued back to back
  // and pile up.
  for (int i = 0; i < 20; ++i) pictures.push_back(Meet(std::to_string(i)));
  for (const PicturePtr& picture : pictures) Save(picture, 10).Detach();
  // A copy, because the restart takes away the player that owns the list.
  const PictureIds order = inProgress();

  RestartFrame();
  // Read straight from the file, not through a player, which might repair the list on loading. The
  // registry is a set, so its order is not compared.
  EXPECT_EQ(IdFile("InProgressList", IdFile::Format::List).Load(), order);
  EXPECT_THAT(IdFile("playedPictureRegistry", IdFile::Format::Set).Load(),
              UnorderedElementsAreArray(order));
}

TEST_F(PlayerTest, DamagedIndexesAreSetAsideAndRebuilt) {
  Play("a", 10);
  Play("b", 100);
  Await(player().ToggleFavourite(Meet("b")));
  // A write still under way could replace the damaged bytes put in place below.
  RunUntilIdle();
  const char* const names[] = {"playedPictureRegistry", "InProgressList", "CompletedList",
                               "FavoriteList"};
  for (const char* name : names) platform::WriteFileAtomically(FileOf(name), "damaged");

  RestartContent();
  // With the four indexes unreadable, the lists can come only from the records: a at 10, b at 100
  // and marked as a favourite.
  EXPECT_THAT(inProgress(), ElementsAre("a"));
  EXPECT_THAT(completed(), ElementsAre("b"));
  EXPECT_THAT(favourites(), ElementsAre("b"));
  EXPECT_TRUE(Meet("a")->progressData);
  for (const char* name : names)
    EXPECT_EQ(platform::ReadTextFile(FileOf(name) += ".damaged"), "damaged");
}

TEST_F(PlayerTest, ADamagedRecordIsSetAsideAndThePictureStartsAfresh) {
  // The second round finds the name ending in .damaged taken. It must choose .damaged2 and leave
  // the first file's bytes alone.
  for (const char* damage : {"first", "second"}) {
    Play("a", 10);
    platform::WriteFileAtomically(FileOf("a"), damage);
    RestartContent();
    EXPECT_THAT(inProgress(), IsEmpty());
    EXPECT_EQ(Meet("a")->progressData, nullptr);
  }
  EXPECT_EQ(platform::ReadTextFile(FileOf("a") += ".damaged"), "first");
  EXPECT_EQ(platform::ReadTextFile(FileOf("a") += ".damaged2"), "second");
}

TEST_F(PlayerTest, ARecordThatCannotBeReadForAWhileIsNotOverwritten) {
  Play("a", 70);
  std::filesystem::rename(FileOf("a"), temp / "kept");
  // A link to itself makes reading fail with an error other than "not found", so the player can
  // tell a record that is unreadable from one that does not exist.
  std::filesystem::create_symlink(FileOf("a"), FileOf("a"));
  RestartContent();
  const PicturePtr picture = Meet("a");
  // Toggling would otherwise start an empty record and write it over the 70 that is merely out of
  // reach.
  EXPECT_THROW(Await(player().ToggleFavourite(picture)), platform::FileError);

  // Renaming replaces the link itself, and the record is readable again without a restart.
  std::filesystem::rename(temp / "kept", FileOf("a"));
  Await(player().ToggleFavourite(picture));
  EXPECT_EQ(picture->progressData->progress, 70);
}

TEST_F(PlayerTest, ARecordThatTheDiskRefusedIsWrittenAsItIsOnceTheDiskTakesIt) {
  struct Row {
    const char* what;
    /// Saves the picture, which has a record at 40, while the disk refuses it.
    std::function<Task<>(const PicturePtr&)> save;
    int progress;
    bool favourite;
    PictureIds completed;
  };
  const Row rows[] = {
      {"a finish", [this](const PicturePtr& a) { return Save(a, 100); }, 100, false, {"a"}},
      {"a save in the background",
       [](const PicturePtr& a) {
         // The record is changed before the call, so memory is ahead of the file while the disk
         // refuses.
         a->progressData->progress = 60;
         return player().SavePlayRecordInBackground(a->progressData);
       },
       60,
       false,
       {}},
      {"a favourite",
       [](const PicturePtr& a) { return player().ToggleFavourite(a); },
       40,
       true,
       {}},
      // As when starting over fails: the record in memory is put back as it was.
      {"a reset that is undone in memory",
       [](const PicturePtr& a) -> Task<> {
         // A copy by value, since the record is about to be emptied in place and is restored from
         // this copy when the save fails.
         const PicturePlayRecord before = *a->progressData;
         a->progressData->progress = 0;
         a->progressData->playback.clear();
         try {
           co_await player().SavePlayRecord(a->progressData, /*updateGallery=*/false);
         } catch (const platform::FileError&) {
           *a->progressData = before;
           // Passed on, so that this row fails towards its caller like the others.
           throw;
         }
       },
       40,
       false,
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row starts from an empty folder and a player that has read it, so no record or list
    // carries over.
    std::filesystem::remove_all(dataFolder / "Save");
    RestartContent();
    Play("a", 40);
    const PicturePtr picture = Meet("a");
    // Decodes what is on the disk at the moment of the call. It needs the file to exist, which the
    // save at 40 ensures.
    const auto stored = [&] { return DecodePlayRecord(*platform::ReadFile(FileOf("a"))); };
    {
      const platform::WriteInterceptor fullDisk([](const platform::Path& file) {
        if (file.native().find("/Save/") == std::string::npos) return;
        throw platform::FileError("Cannot write " + file.string(),
                                  std::make_error_code(std::errc::no_space_on_device));
      });
      EXPECT_THROW(Await(row.save(picture)), platform::FileError);
      // Long enough for the retry to come round while the disk still refuses; it must fail without
      // harm and be tried again.
      RunSeconds(3);
      EXPECT_EQ(stored()->progressData->progress, 40) << "Nothing is written yet";
      EXPECT_THAT(completed(), IsEmpty());
    }
    // With no other save: the retry writes it.
    RunUntil([&] {
      // Comparing the encoded bytes covers every stored field at once. In the row that is undone
      // in memory this holds from the start, as file and memory both stand at 40; the wait for
      // idle below then lets a pending retry run, which must write 40 and not the reset.
      return EncodePlayRecord(*stored()->progressData) == EncodePlayRecord(*picture->progressData);
    });
    RunUntilIdle();
    EXPECT_EQ(completed(), row.completed) << "The list follows the record";
    EXPECT_EQ(favourites().size(), row.favourite);

    RestartContent();
    const PicturePtr after = Meet("a");
    EXPECT_EQ(after->progressData->progress, row.progress);
    EXPECT_EQ(after->progressData->isFavorite, row.favourite);
    EXPECT_EQ(completed(), row.completed);
  }
  EXPECT_TRUE(log.Contains("The play record of a is written at last"));
}

TEST_F(PlayerTest, ARecordThatTheDiskRefusedIsTriedOnceMoreAsTheGameQuits) {
  Play("a", 40);
  // Optional, so that the disk can be made to work again at a chosen point, before the restart.
  std::optional<test::FailingWrite> fullDisk;
  fullDisk.emplace(1, "/Save/");
  EXPECT_THROW(Play("a", 100), platform::FileError);
  fullDisk.reset();
  // The quit comes before the second that the retry waits.
  RestartContent();
  EXPECT_EQ(Meet("a")->progressData->progress, 100);
  EXPECT_THAT(completed(), ElementsAre("a"));
}

/// A kill is a write that fails together with all that come after it.
class InterruptedPlayerTest : public PlayerTest, public testing::WithParamInterface<bool> {
 protected:
  /// Returns whether the session made that many writes.
  bool PlaySessionFailingAt(int nth) {
    int writes = 0;
    const platform::WriteInterceptor failure([&, killed = GetParam()](const platform::Path&) {
      // With nth at 3, the third write fails and the fourth goes through; when killed, the fourth
      // and later ones fail as well.
      if (++writes == nth || (killed && writes > nth)) throw platform::FileError("Interrupted");
    });
    const auto step = [this](const PicturePtr& picture, const Task<>& saving) {
      // The save has to be over before its result is read. Any retry also gets its turn here.
      RunUntilIdle();
      try {
        // Throws the error of a failed save. If it does not throw, the save claimed success, and
        // the file must then equal the record in memory.
        saving.result();
        EXPECT_EQ(platform::ReadFile(FileOf(picture->id)),
                  EncodePlayRecord(*picture->progressData));
      } catch (const platform::FileError&) {
        ++_reportedFailures;
      }
    };
    const PicturePtr a = Meet("a"), b = Meet("b"), c = Meet("c");
    // Between them the steps start, finish and reset a picture, set and clear a favourite, and
    // save without touching the gallery, so that a failure can fall into each kind of change.
    step(a, Save(a, 10));
    step(b, Save(b, 40, /*updateGallery=*/false));
    step(c, player().ToggleFavourite(c));
    step(a, Save(a, 100));
    step(a, player().ToggleFavourite(a));
    step(c, player().ToggleFavourite(c));
    step(a, Save(a, 0, /*updateGallery=*/false));
    // False once nth is beyond the last write, which ends the caller's loop: a session of 12
    // writes would give false at 13.
    return writes >= nth;
  }

  // Works out the expected lists from the files alone, then compares them with those the restarted
  // player shows.
  void ExpectListsToMatchTheRecords() {
    PictureIds started, finished, liked;
    for (const char* id : {"a", "b", "c"}) {
      const auto bytes = platform::ReadFile(FileOf(id));
      // A picture whose first write failed has no file. It is left out of the expected lists, so
      // the player must not list it either.
      if (!bytes) continue;
      const PicturePtr stored = DecodePlayRecord(*bytes);
      const PicturePlayRecord& record = *stored->progressData;
      // The inner condition picks one of the two vectors by reference. Progress 0 belongs in
      // neither.
      if (record.progress > 0) (record.progress == 100 ? finished : started).push_back(id);
      if (record.isFavorite) liked.push_back(id);
      ASSERT_TRUE(Meet(id)->progressData) << id;
      EXPECT_EQ(Meet(id)->progressData->playback, record.playback);
    }
    EXPECT_THAT(inProgress(), UnorderedElementsAreArray(started));
    EXPECT_THAT(completed(), UnorderedElementsAreArray(finished));
    EXPECT_THAT(favourites(), UnorderedElementsAreArray(liked));
  }

  int _reportedFailures = 0;
};

TEST_P(InterruptedPlayerTest, TheNextStartFindsEverySavedPictureInTheRightLists) {
  for (int nth = 1; PlaySessionFailingAt(nth); ++nth) {
    SCOPED_TRACE(nth);
    // The interceptor went out of scope with the session, so the player can write freely while it
    // repairs its lists.
    RestartContent();
    ExpectListsToMatchTheRecords();

    RunUntilIdle();
    // Cleared after the writes have settled, and followed by a restart, so that the next session
    // counts its writes from the same empty state.
    std::filesystem::remove_all(dataFolder / "Save");
    RestartContent();
  }
  // Guards against a test that proves nothing because no failure ever reached a caller.
  EXPECT_GT(_reportedFailures, 0);
}

INSTANTIATE_TEST_SUITE_P(AtAnyWrite, InterruptedPlayerTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Killed" : "OneFails"; });

TEST_F(PlayerTest, ItemsAreGrantedSpentAndKept) {
  auto& buckets = items().GetProxy(ItemType::AutoFill);
  const Owner button;
  std::vector<int> shown;
  buckets.stateChangeListeners.Connect(button, [&](auto&) { shown.push_back(buckets.count()); });

  // Spending from an empty stock is refused and tells no listener, which is why shown starts at 3.
  EXPECT_FALSE(buckets.Use(1));
  Fire(IncreaseItem{.itemType = ItemType::AutoFill, .itemCount = 3});
  EXPECT_TRUE(buckets.Use(2));
  EXPECT_FALSE(buckets.Use(2));
  // 3 granted, then 2 spent leaves 1. The second attempt to spend 2 is refused whole and leaves no
  // trace.
  EXPECT_THAT(shown, ElementsAre(3, 1));
  // Levels has no stock to add to, and the exception travels back to whoever fired the event.
  EXPECT_THROW(Fire(IncreaseItem{.itemType = ItemType::Levels}), std::out_of_range);
  EXPECT_EQ(platform::Prefs().GetInt("AUTO_FILL"), 1);

  RestartContent();
  EXPECT_EQ(items().GetProxy(ItemType::AutoFill).count(), 1);
  EXPECT_EQ(items().GetProxy(ItemType::AutoFind).count(), 0);
}

}  // namespace
}  // namespace tessaly::content
