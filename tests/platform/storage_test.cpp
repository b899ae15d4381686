/*
 * Checks that files, whole folders, preferences and settings come through kills, full disks, odd
 * file systems and other programs with either their old or their new content. A writer is usually
 * run in a forked child that is killed or made to fail at the k-th write, while the parent looks
 * at what is left on disk. Opening a `DataFolder` or a `Preferences` then stands for the next
 * start, which has to clean up or finish the work. The loops raise k until the writer ends
 * unharmed, so each step it shows to the interceptor gets its turn. Tables of states and of rival
 * programs drive the preference tests, with SQLite itself as the judge of what is stored.
 */
#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/device/desktop_device.h"
#include "platform/files/drafts.h"
#include "platform/files/folder_update.h"
#include "platform/files/intercepted_vfs.h"
#include "platform/platform.h"
#include "tests/engine/support/log_capture.h"
#include "tests/platform/support/failing_write.h"
#include "tests/platform/support/sqlite_reader.h"
#include "tests/platform/support/temp_folder.h"

namespace tessaly::platform {
namespace {

using test::Contents;
using test::TempFolder;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Counts the direct entries, hidden ones included, so a forgotten draft shows up in the number. It
// does not look inside subfolders.
long CountEntries(const Path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

enum class FileSystem { Own, WithoutLinksOrRenameFlags, LowerLayerOfOverlayfs };

/// Has the writers act as on that file system while it lives.
class SimulatedFileSystem {
 public:
  // At most one simulation is switched on, and `Own` switches on none. It ends when this object is
  // destroyed.
  explicit SimulatedFileSystem(FileSystem fileSystem) {
    if (fileSystem == FileSystem::WithoutLinksOrRenameFlags) _plain.emplace();
    if (fileSystem == FileSystem::LowerLayerOfOverlayfs) _lowerLayer.emplace();
  }

 private:
  std::optional<PlainFileSystem> _plain;
  std::optional<LowerLayerFileSystem> _lowerLayer;
};

/// Runs a writer in a process of its own, which the k-th write to a path that holds `part` kills.
/// True if the writer came to its end first.
template <class Writer>
bool RunsUntilTheWrite(int k, const std::string& part, Writer writer) {
  // The interceptor and its count exist in the child alone, so the parent's writes are untouched.
  // A write is shown before it is made: with k = 1 the child dies before any write to such a path,
  // with k = 3 after two of them.
  const pid_t child = fork();
  if (child == 0) {
    int seen = 0;
    const WriteInterceptor stop([&](const Path& file) {
      if (file.native().find(part) != std::string::npos && ++seen == k) std::raise(SIGKILL);
    });
    writer();
    // `_exit` skips the destructors of the objects that the child got by the fork. An ordinary
    // return would run the parent's test on in the child and have its `TempFolder` clean up a
    // folder still in use.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal has not exited in this sense, so the result is false for each run
  // that the k-th write cut off.
  return WIFEXITED(status);
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNoLitter) {
  const TempFolder temp;
  EXPECT_EQ(ReadFile(temp / "save"), std::nullopt);
  // The first write to a path that holds "save" succeeds and the second throws, so "old" is stored
  // and "new" fails. `WriteNewFile` then finds the name taken and answers false rather than
  // throwing.
  const test::FailingWrite failure(2, "save");
  WriteFileAtomically(temp / "save", "old");
  EXPECT_THROW(WriteFileAtomically(temp / "save", "new"), FileError);
  EXPECT_FALSE(WriteNewFile(temp / "save", AsBytes("other")));
  EXPECT_EQ(ReadTextFile(temp / "save"), "old");

  CreateFolder(temp / "folder");
  EXPECT_THROW(WriteFileAtomically(temp / "folder", "x"), FileError);
  // A folder in the file's place is an error, unlike an absent file, which gave `nullopt` above.
  EXPECT_THROW(ReadFile(temp / "folder"), FileError);
  // The two entries are the file and the folder. Any draft that a failed write left behind would
  // make it more.
  EXPECT_EQ(CountEntries(temp.path()), 2);
}

TEST(Files, AreWholeAtEveryMomentOfBeingReplaced) {
  const TempFolder temp;
  // The versions differ in length and in every byte, so a cut file or a mixture of the two equals
  // neither.
  const Bytes versions[] = {Bytes(300'000, 1), Bytes(200'000, 2)};
  WriteFileAtomically(temp / "save", versions[0]);
  std::atomic<bool> done = false;
  // The thread is declared after all that it uses, so it is joined before any of that goes, even
  // when the assertion below leaves the test early.
  const std::jthread writer([&] {
    for (int i = 1; i <= 20; ++i) WriteFileAtomically(temp / "save", versions[i % 2]);
    done = true;
  });
  while (!done) {
    const Bytes seen = ReadExistingFile(temp / "save");
    ASSERT_TRUE(seen == versions[0] || seen == versions[1]);
  }
}

TEST(Files, ANewFileReplacesNoOtherAndAKillAtAnyStepLeavesItWholeOrAbsent) {
  using Files = std::map<std::string, std::string>;
  const TempFolder temp;
  const Path folder = temp / "album", restored = temp / "restored";
  // `before` and `after` are the only two states allowed. The file of another program is part of
  // both, so a change to it fails the comparison as well.
  const Files before = {{"taken.png", "another program's"}};
  Files after = before;
  after["new.png"] = "new";
  const auto write = [&] { return WriteNewFile(folder / "new.png", AsBytes("new")); };

  // Without links or rename flags, the new file claims its name with an empty one, and then
  // takes its place: two more steps, each shown before it is made.
  for (const auto [fileSystem, steps] :
       {std::pair(FileSystem::Own, 1), std::pair(FileSystem::WithoutLinksOrRenameFlags, 4)}) {
    SCOPED_TRACE(static_cast<int>(fileSystem));
    const SimulatedFileSystem simulated(fileSystem);
    std::filesystem::remove_all(folder);
    CreateFolder(folder);
    WriteFileAtomically(folder / "taken.png", "another program's");
    EXPECT_FALSE(WriteNewFile(folder / "taken.png", AsBytes("new")));
    // Each step fails once, in a call of its own. The folder must then be as before, so a name
    // already claimed with an empty file has to be given up again.
    for (int failing = 1; failing <= steps; ++failing) {
      const test::FailingWrite failure(failing, "new.png");
      EXPECT_THROW(write(), FileError) << failing;
      EXPECT_EQ(Contents(folder), before) << failing;
    }

    int killedWithTheNameClaimed = 0;
    for (int k = 1;; ++k) {
      // The run before may have been killed with the name already taken; it must be free again for
      // this one.
      std::filesystem::remove(folder / "new.png");
      const bool finished = RunsUntilTheWrite(k, "new.png", [&] { (void)write(); });
      // Indexing the map with a name that is absent yields an empty text too, so `exists` tells a
      // claimed name from a free one.
      killedWithTheNameClaimed += Contents(folder)["new.png"].empty() && exists(folder / "new.png");
      // As a backup is restored: the writer's lock does not come along.
      std::filesystem::remove_all(restored);
      std::filesystem::copy(folder, restored, std::filesystem::copy_options::recursive);
      SweepDrafts(restored);
      const Files found = Contents(restored);
      EXPECT_TRUE(found == before || found == after) << k;
      if (finished) {
        EXPECT_EQ(found, after);
        // The writer ends by itself once k is one more than the writes it shows. This ties `steps`
        // to the truth: were there a step more, the loop over failures above would have missed it.
        EXPECT_EQ(k, steps + 1);
        break;
      }
    }
    // Proves that some kill did hit the moment between claim and content where there is one.
    // Without it the sweep of a claimed name might go untested.
    EXPECT_EQ(killedWithTheNameClaimed > 0, fileSystem != FileSystem::Own);
  }
}

TEST(Files, AreWrittenBelowAFolderThroughNoLinkAfterIt) {
  const TempFolder temp, elsewhere;
  // The folder given as the base may itself be a link, here to `elsewhere`. What comes after it in
  // the path may not.
  std::filesystem::create_directory_symlink(elsewhere.path(), temp / "top");
  CreateFolder(temp / "outside");
  std::filesystem::create_directory_symlink(temp / "outside", temp / "top/linked");
  WriteFileAtomically(temp / "top/file", "");

  WriteFileBelow(temp / "top", temp / "top/p1/image", AsBytes("new"));
  EXPECT_EQ(ReadTextFile(elsewhere / "p1/image"), "new");
  // A link as the parent, a plain file as the parent, and a link further up with a folder below it
  // that does not exist: none may be followed or replaced.
  for (const char* refused : {"top/linked/image", "top/file/image", "top/linked/sub/image"}) {
    EXPECT_THAT([&] { WriteFileBelow(temp / "top", temp / refused, AsBytes("x")); },
                ThrowsMessage<FileError>(HasSubstr("is no folder but a link or a file")))
        << refused;
  }
  // The target lies beside the base folder rather than below it, so it is refused although nothing
  // in its path is a link.
  EXPECT_THROW(WriteFileBelow(temp / "top/p1", temp / "top/image", AsBytes("x")), FileError);
  EXPECT_TRUE(is_empty(temp / "outside"));
}

TEST(DataFolder, ServesOneGameAtATimeAndSaysWhyNot) {
  const TempFolder temp;
  // The returned object holds the folder as long as it lives. The path ends in a slash, with which
  // `filename` would be empty; the expected "b" shows that the slash is dropped.
  const auto open = [&] { return DataFolder(temp / "a/b/"); };
  {
    const DataFolder first = open();
    EXPECT_EQ(first.path().filename(), "b");
    EXPECT_THAT(open, ThrowsMessage<FileError>(HasSubstr("in use by another game")));
  }
  EXPECT_NO_THROW(open());

  WriteFileAtomically(temp / "file", "");
  EXPECT_THAT([&] { DataFolder(temp / "file/data"); },
              ThrowsMessage<FileError>(HasSubstr("cannot be created")));
  // `/proc` exists but takes no new files, not even from root, so this reaches the failure to
  // write and not the failure to create.
  EXPECT_THAT([] { DataFolder("/proc"); },
              ThrowsMessage<FileError>(HasSubstr("cannot be written")));
}

/// Runs a writer in a process of its own that is killed once it has written two bytes.
template <class Writer>
void KillAfterTwoBytes(Writer writer) {
  const pid_t child = fork();
  if (child == 0) {
    // Soft and hard limit are both lowered for good, which is harmless in a child about to end. A
    // write that crosses the limit is cut to two bytes; the next one finds no room and brings
    // SIGXFSZ, whose handler kills the child before it can tidy up.
    const rlimit twoBytes{2, 2};
    setrlimit(RLIMIT_FSIZE, &twoBytes);
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    writer();
    _exit(0);
  }
  waitpid(child, nullptr, 0);
}

TEST(DataFolder, IsSweptOfWhatAKilledWriterLeftAndOfNothingElse) {
  const TempFolder temp;
  const Path folder = temp / "Cache/p1";
  CreateFolder(folder);
  WriteFileAtomically(folder / "save", "old");
  // The name begins as a draft's does but does not go on as one, so the sweep must take it for
  // somebody's file and leave it.
  WriteFileAtomically(folder / ".draft-of-a-letter", "");
  const Path busy = folder / ".draft-0123456789abcdef";
  const Descriptor writer(open(busy.c_str(), O_WRONLY | O_CREAT, 0600));
  // The lock marks the draft as belonging to a writer still at work. It conflicts with a lock
  // taken through another opening of the file, even within one process, so the sweep below can
  // notice it.
  flock(writer.number(), LOCK_EX);
  // Begun before the sweep and committed after it: an update under way must not lose its draft.
  FolderUpdate unpacking(temp / "Cache/p3");

  KillAfterTwoBytes([&] { WriteFileAtomically(folder / "save", "new"); });
  KillAfterTwoBytes([&] {
    FolderUpdate update(temp / "Cache/p2");
    update.AddFile("image");
    update.Append(AsBytes("pixels"));
  });
  // The four are the save, the letter, the busy draft and the killed writer's draft. This makes
  // sure that the child did leave something to sweep.
  ASSERT_EQ(CountEntries(folder), 4);
  // These are `p1`, the draft of the update under way and the draft of the killed one.
  ASSERT_EQ(CountEntries(temp / "Cache"), 3);
  // Links directly in the data folder that bear a writer's names lead nowhere that is swept.
  const TempFolder elsewhere;
  // Inside `elsewhere` lie names that a sweep would remove, so following one of the links below
  // would change what is compared at the end.
  WriteFileAtomically(elsewhere / ".draft-0123456789abcdee", "");
  CreateFolder(elsewhere / ".aside-0123456789abcdef-p1/old");
  for (const char* name : {".draft-00000000000000aa", ".aside-00000000000000aa-Cache2",
                           ".ready-00000000000000aa-Cache3"}) {
    std::filesystem::create_directory_symlink(elsewhere.path(), temp / name);
  }
  const auto outside = Contents(elsewhere.path());

  const DataFolder taken(temp.path());
  // One entry fewer in each folder: just the killed writers' drafts have gone.
  EXPECT_EQ(CountEntries(folder), 3);
  EXPECT_TRUE(exists(busy));
  EXPECT_EQ(ReadTextFile(folder / "save"), "old");
  EXPECT_EQ(CountEntries(temp / "Cache"), 2);
  EXPECT_EQ(Contents(elsewhere.path()), outside);
  unpacking.AddFile("image");
  unpacking.Commit();
  EXPECT_TRUE(exists(temp / "Cache/p3/image"));
}

TEST(FolderUpdate, ChangesNothingUntilItIsCommittedOrWhenACommitFails) {
  const TempFolder temp;
  const Path folder = temp / "p1";
  const auto putOld = [&] {
    std::filesystem::remove_all(folder);
    CreateFolder(folder / "old");
    WriteFileAtomically(folder / "image", "old");
    WriteFileAtomically(folder / "thumbnail", "the player's");
  };
  putOld();
  const auto before = Contents(temp.path());
  const auto inFolder = Contents(folder);
  // A kept file is carried over from the old folder instead of being given to the update. The
  // folder `old` is neither kept nor added, so it is missing from `after`.
  const Path kept[] = {"thumbnail"};
  const auto update = [&] {
    FolderUpdate update(folder, kept);
    update.AddFile("image");
    update.Append(AsBytes("new"));
    update.AddFile("sub/meta");
    update.Append(AsBytes("{}"));
    // This runs on each call that gets so far, so also on those that fail in the commit.
    EXPECT_EQ(Contents(folder), inFolder) << "before the commit";
    update.Commit();
  };
  const std::map<std::string, std::string> after = {{"p1", "<folder>"},
                                                    {"p1/image", "new"},
                                                    {"p1/sub", "<folder>"},
                                                    {"p1/sub/meta", "{}"},
                                                    {"p1/thumbnail", "the player's"}};

  // Each file and folder is seen as it is made, then the kept file, then the folder as it takes
  // the old one's place: in one step, or in two where the old one is first set aside.
  // Where the old one cannot move, the new one is first renamed ready beside it, which is the
  // change: a failure after it is not thrown, and the change is finished.
  for (const auto [fileSystem, failingSteps] :
       {std::pair(FileSystem::Own, 5), std::pair(FileSystem::WithoutLinksOrRenameFlags, 6),
        std::pair(FileSystem::LowerLayerOfOverlayfs, 6)}) {
    // On the machine's own file system the five steps are `image`, `sub`, `sub/meta`, the kept
    // thumbnail and the exchange. The other two take one more to get the old folder out of the way
    // or the new one ready.
    SCOPED_TRACE(static_cast<int>(fileSystem));
    const SimulatedFileSystem simulated(fileSystem);
    putOld();
    for (int failing = 1; failing <= failingSteps; ++failing) {
      const test::FailingWrite failure(failing, "p1/");
      EXPECT_THROW(update(), FileError);
      // The whole temporary folder is compared and not just `p1`, so a draft left beside it fails
      // the test too.
      EXPECT_EQ(Contents(temp.path()), before) << failing;
    }
    if (fileSystem == FileSystem::LowerLayerOfOverlayfs) {
      // The seventh write comes after the new folder was made ready, which is the point of no
      // return. Its failure must not reach the caller, since the change will stand.
      const test::FailingWrite failure(failingSteps + 1, "p1/");
      update();
      EXPECT_EQ(Contents(temp.path()), after);
      // Puts the old picture back, as the update below has to start from it like on the other file
      // systems.
      putOld();
    }
    update();
    EXPECT_EQ(Contents(temp.path()), after);
  }
}

/// A folder for a test on another file system than the temporary folder's, removed with it.
class SharedMemoryFolder {
 public:
  SharedMemoryFolder() {
    std::string name = "/dev/shm/tessaly-XXXXXX";
    // `mkdtemp` writes the name it chose over the X's, so it needs a string that may be changed,
    // and `_path` is taken from it afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
    _path = name;
  }
  // A copy would remove the folder while the other object still uses it.
  SharedMemoryFolder(const SharedMemoryFolder&) = delete;
  SharedMemoryFolder& operator=(const SharedMemoryFolder&) = delete;
  ~SharedMemoryFolder() { std::filesystem::remove_all(_path); }
  const Path& path() const { return _path; }

 private:
  Path _path;
};

// Paths on different file systems give different numbers. Neither a rename nor a hard link can
// cross from one to the other.
dev_t DeviceOf(const Path& path) {
  struct stat status{};
  stat(path.c_str(), &status);
  return status.st_dev;
}

// For each row and each k the picture is set up afresh, updated in a child that is killed or fails
// at the k-th write, perhaps changed again, and then met by a new `DataFolder`. After that start
// the picture must be wholly old or wholly new, with no leftovers and with its neighbours
// untouched.
TEST(FolderUpdate, AKillOrAFailureAtAnyStepLeavesThePictureWhollyOldOrNewAtTheNextStart) {
  using Files = std::map<std::string, std::string>;
  const TempFolder temp;
  const SharedMemoryFolder otherDevice;
  // If both were on one device, the row that copies onto another device would test nothing new.
  ASSERT_NE(DeviceOf(temp.path()), DeviceOf(otherDevice.path()));
  const Path data = temp / "data", outside = temp / "outside";
  // `only_old` and `extra/only_new` each belong to one version, and the shared names differ in
  // content, so any mixture equals neither map. The thumbnail is alike in both because the update
  // keeps it.
  const Files whollyOld = {{"detail.json", "old"},
                           {"p1_region", "old"},
                           {"p1_origin", "old"},
                           {"only_old", "old"},
                           {"p1_thumbnail", "the player's"}};
  const Files whollyNew = {{"detail.json", "new"},    {"p1_region", "new"},
                           {"p1_origin", "new"},      {"extra", "<folder>"},
                           {"extra/only_new", "new"}, {"p1_thumbnail", "the player's"}};
  const Files otherPicture = {{"detail.json", "p2's"}}, elsewhere = {{"x", "outside"}};
  const Path kept[] = {"p1_thumbnail"};

  /// Something that happens to the data folder between the kill and the next start. It gives the
  /// data folder that the next start opens.
  using AfterKill = std::function<Path(const Path& cache)>;
  // Finds leftovers by the three prefixes, directly in the cache folder. It serves both to see
  // what a kill left and to check that the next start has cleared it.
  const auto drafts = [](const Path& cache) {
    std::vector<Path> found;
    for (const auto& entry : std::filesystem::directory_iterator(cache)) {
      const std::string name = entry.path().filename();
      if (name.starts_with(".draft-") || name.starts_with(".aside-") ||
          name.starts_with(".ready-")) {
        found.push_back(entry.path());
      }
    }
    return found;
  };
  // The inner function keeps its own copy of the path, as the parameter is gone when it is called.
  // Links are copied as links, so the copy holds what the original held.
  const auto copiedTo = [&](const Path& copy) {
    return [&, copy](const Path&) {
      std::filesystem::remove_all(copy);
      std::filesystem::copy(
          data, copy,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
      return copy;
    };
  };
  struct Row {
    const char* what;
    // Empty where nothing happens after the kill. The data folder is then opened as it is, and the
    // failing modes are run for the row as well.
    AfterKill afterKill;
    FileSystem fileSystem = FileSystem::Own;
    bool cacheIsALink = false;
  };
  const Row rows[] = {
      {"as it is", {}},
      {"where the file system can neither exchange folders nor link files",
       {},
       FileSystem::WithoutLinksOrRenameFlags},
      {"where the old folder cannot move, as in overlayfs's lower layer",
       {},
       FileSystem::LowerLayerOfOverlayfs},
      {"where it cannot move, copied after the kill", copiedTo(temp / "restored"),
       FileSystem::LowerLayerOfOverlayfs},
      {"with Cache a link", {}, FileSystem::Own, true},
      {"copied after the kill, as a backup is restored", copiedTo(temp / "restored")},
      {"copied onto another device after the kill", copiedTo(otherDevice.path() / "data")},
      {"with a link to outside put into each draft",
       [&](const Path& cache) {
         // The links sit where an update would have a subfolder, both in the draft and in its
         // content. A start that removed or moved things through them would reach the folder
         // outside.
         for (const Path& draft : drafts(cache)) {
           std::filesystem::create_directory_symlink(outside, draft / "sub");
           CreateFolder(draft / "content");
           std::filesystem::create_directory_symlink(outside, draft / "content/sub");
         }
         return data;
       }},
      {"with the picture's folder made a link to outside after the kill",
       [&](const Path& cache) {
         // The old or new picture moves outside, and a link takes its place. The row uses the
         // machine's own file system, where `p1` is at no moment away, so there is a folder to
         // move.
         std::filesystem::rename(cache / "p1", outside / "p1");
         std::filesystem::create_directory_symlink(outside / "p1", cache / "p1");
         return data;
       }},
      {"with each draft naming another picture",
       [&](const Path& cache) {
         for (const Path& draft : drafts(cache)) {
           // The planted plan sends the draft's content into `p2`. A start that took its word for
           // it would put "not p2's" over the other picture.
           WriteFileAtomically(draft / "plan", "into p2\nfile 1:1 - detail.json\nend\n");
           CreateFolder(draft / "content");
           WriteFileAtomically(draft / "content/detail.json", "not p2's");
         }
         return data;
       }},
  };

  const auto prepare = [&](const Row& row) {
    for (const Path& path : {data, outside, temp / "linked", temp / "restored"}) {
      std::filesystem::remove_all(path);
    }
    CreateFolder(data);
    // The link has to be there before `p1` and `p2` are made, so that they are made through it.
    if (row.cacheIsALink) {
      CreateFolder(temp / "linked");
      std::filesystem::create_directory_symlink(temp / "linked", data / "Cache");
    }
    CreateFolder(data / "Cache/p1");
    CreateFolder(data / "Cache/p2");
    CreateFolder(outside);
    for (const auto& [name, content] : whollyOld)
      WriteFileAtomically(data / "Cache/p1" / name, content);
    WriteFileAtomically(data / "Cache/p2/detail.json", "p2's");
    WriteFileAtomically(outside / "x", "outside");
  };

  // The k-th write under the folder kills the writer; or it fails, and so does every write after
  // it, with a `FileError` or with something else. The exit status tells how the commit ended.
  enum Mode { Killed, FailingOnDisk, FailingOutOfMemory };
  // These become the child's exit status, the one thing that it can tell the parent: 0 for a
  // commit that returned, 1 for one that threw.
  enum Ending { Committed, Failed };
  const auto commit = [&](const Row& row, int k, Mode mode) {
    const Path folder = data / "Cache/p1";
    const pid_t child = fork();
    if (child == 0) {
      int seen = 0;
      const SimulatedFileSystem simulated(row.fileSystem);
      const WriteInterceptor stop([&](const Path& file) {
        // Writes outside the picture's path are let through without being counted. From the k-th
        // on the count stays at k or above, so in the failing modes the clean-up meets the broken
        // disk too.
        if (!file.native().starts_with(folder.native()) || ++seen < k) return;
        if (mode == Killed) std::raise(SIGKILL);
        // This is no `FileError`, so an update that undoes its work just for that type would be
        // caught out.
        if (mode == FailingOutOfMemory) throw std::bad_alloc();
        throw FileError("Cannot write " + file.string() + ": the disk fails");
      });
      try {
        FolderUpdate update(folder, kept);
        for (const auto& [name, content] : whollyNew) {
          if (name == "p1_thumbnail") continue;
          // "<folder>" is how the maps mark a folder. The map is sorted, so `extra` is added
          // before `extra/only_new`.
          if (content == "<folder>") {
            update.AddFolder(name);
          } else {
            update.AddFile(name);
            update.Append(AsBytes(content));
          }
        }
        update.Commit();
      } catch (const std::exception&) {
        _exit(Failed);
      }
      _exit(Committed);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    int killedAfterTheChange = 0, killedWithTheFolderAside = 0, killedWithTheNewOneReady = 0;
    // `finished` is set by the killed mode, which comes first in the inner loop. The failing modes
    // still run at that last k, where no write is left to fail and the commit must succeed.
    for (int k = 1, finished = false; !finished; ++k) {
      for (const Mode mode : {Killed, FailingOnDisk, FailingOutOfMemory}) {
        // What happens after a kill is no matter for a commit that failed.
        if (mode != Killed && row.afterKill) continue;
        SCOPED_TRACE(fmt::format("mode {} at the write {}", static_cast<int>(mode), k));
        prepare(row);
        const int status = commit(row, k, mode);
        // Only the killed mode may end by a signal; a crash while a failure is handled stops the
        // test.
        ASSERT_TRUE(WIFEXITED(status) || (mode == Killed && WIFSIGNALED(status)));
        if (mode == Killed) finished = WIFEXITED(status);
        const Path cache = data / "Cache";
        std::error_code none;
        if (mode == Killed && !drafts(cache).empty()) {
          // The old folder is out of its place and the new one is not in it yet, so the next start
          // has to put one of them there.
          const bool aside = !exists(cache / "p1", none);
          const bool ready = std::ranges::any_of(drafts(cache), [](const Path& leftover) {
            return leftover.filename().native().starts_with(".ready-");
          });
          killedWithTheFolderAside += aside && !ready;
          killedWithTheNewOneReady += ready;
          // The change counts as made once a ready folder stands beside the old one, since the
          // next start has to finish it. It also does when the new content is in place and just
          // the leftovers remain.
          killedAfterTheChange += ready || (!aside && Contents(cache / "p1") == whollyNew);
        }

        const Path opened = row.afterKill ? row.afterKill(cache) : data;
        {
          // Opening the folder does the repair. The object goes at once, so the checks below see
          // the state that it left.
          const DataFolder next(opened);
        }
        EXPECT_THAT(drafts(opened / "Cache"), testing::IsEmpty());
        // A missing folder is given a content of its own that equals neither version, so it fails
        // the comparison below.
        const auto after = exists(opened / "Cache/p1", none) ? Contents(opened / "Cache/p1")
                                                             : Files{{"no folder", ""}};
        EXPECT_TRUE(after == whollyOld || after == whollyNew);
        // A child that lived to report is held to its word: success means new, an exception means
        // old. After a kill either will do.
        if (WIFEXITED(status)) {
          EXPECT_EQ(after, WEXITSTATUS(status) == Committed ? whollyNew : whollyOld);
        }
        EXPECT_EQ(Contents(opened / "Cache/p2"), otherPicture);
        // One row moves the picture in here, so just the file that was there from the start is
        // compared.
        EXPECT_EQ(Contents(outside).at("x"), "outside");
      }
    }
    // These counts show that the kills did hit the moments that matter. Were they all zero, the
    // checks above would have passed on easy cases alone.
    EXPECT_GT(killedAfterTheChange, 0);
    EXPECT_EQ(killedWithTheFolderAside > 0,
              row.fileSystem == FileSystem::WithoutLinksOrRenameFlags);
    EXPECT_EQ(killedWithTheNewOneReady > 0, row.fileSystem == FileSystem::LowerLayerOfOverlayfs);
  }
}

TEST(FolderUpdate, AnUpdateFinishesFirstWhatAKilledOneLeftReady) {
  const TempFolder temp;
  const Path folder = temp / "p1";
  const Path kept[] = {"thumbnail"};
  const auto update = [&](std::string_view content) {
    const LowerLayerFileSystem fileSystem;
    FolderUpdate update(folder, kept);
    update.AddFile("image");
    update.Append(AsBytes(content));
    update.Commit();
  };
  CreateFolder(folder);
  WriteFileAtomically(folder / "image", "old");
  WriteFileAtomically(folder / "thumbnail", "the player's");
  const auto ready = [&] {
    return std::ranges::any_of(std::filesystem::directory_iterator(temp.path()), [](auto& entry) {
      return entry.path().filename().native().starts_with(".ready-");
    });
  };
  // Kills the update one write later each time until a ready folder is left. If the writer gets to
  // its end first, the assertion stops the test, which would otherwise loop without end.
  for (int k = 1; !ready(); ++k) {
    ASSERT_FALSE(RunsUntilTheWrite(k, "p1/", [&] { update("new"); }));
  }

  // The leftover holds "new". It has to be finished before this update and not after it, or the
  // next start would lay "new" over "newer".
  update("newer");
  EXPECT_FALSE(ready());
  // Opening the folder gives any leftover its last chance to be moved into place. It also makes
  // the file `lock`, which the expected contents therefore list.
  const DataFolder next(temp.path());
  EXPECT_EQ(Contents(temp.path()),
            (std::map<std::string, std::string>{{"lock", ""},
                                                {"p1", "<folder>"},
                                                {"p1/image", "newer"},
                                                {"p1/thumbnail", "the player's"}}));
}

TEST(FolderUpdate, ALinkThatBearsALeftoversNameIsRemovedAsALinkAndNeverFollowed) {
  using drafts::Leftover;
  using Files = std::map<std::string, std::string>;
  struct Row {
    const char* what;
    // The name that the link bears, made by the same functions as real leftovers' names, so that
    // it is certain to look like one.
    std::string name;
    /// Whether the picture's folder is there beside the link.
    bool pictureThere;
  };
  const Row rows[] = {
      {"named as a draft", drafts::NewName(), true},
      {"named as a folder set aside, whose place is free", drafts::NameFor(Leftover::Aside, "p1"),
       false},
      {"named as the picture's ready folder", drafts::NameFor(Leftover::Ready, "p1"), true},
      {"named as a claim on a free name", drafts::NameFor(Leftover::Claim, "p1"), false},
  };
  const Files outside = {{"detail.json", "another program's"}};
  for (const Row& row : rows) {
    // The next start comes first, or the next update of the picture.
    for (const bool startsFirst : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", row.what, startsFirst ? "at the start" : "at an update"));
      const TempFolder temp, elsewhere;
      const Path cache = temp / "Cache";
      CreateFolder(row.pictureThere ? cache / "p1" : cache);
      if (row.pictureThere) WriteFileAtomically(cache / "p1/detail.json", "old");
      // The link's target holds a file with the same name as the update's, so a link that was
      // followed would show as a changed or missing file there.
      WriteFileAtomically(elsewhere / "detail.json", "another program's");
      std::filesystem::create_directory_symlink(elsewhere.path(), cache / row.name);

      if (startsFirst) {
        const DataFolder next(temp.path());
        EXPECT_FALSE(is_symlink(cache / row.name));
        // For a folder set aside or a claim the place of `p1` is free. The link must not be
        // renamed into it as if it were the old picture.
        EXPECT_EQ(exists(cache / "p1"), row.pictureThere) << "Nothing takes the picture's place";
      }
      FolderUpdate update(cache / "p1");
      update.AddFile("detail.json");
      update.Append(AsBytes("new"));
      update.Commit();
      EXPECT_EQ(Contents(cache / "p1"), (Files{{"detail.json", "new"}}));
      EXPECT_EQ(Contents(elsewhere.path()), outside);
      // An update by itself is held to clearing the ready name of its own picture. The other names
      // are checked only where a start came first.
      if (startsFirst || row.name.starts_with(".ready-")) {
        EXPECT_FALSE(is_symlink(cache / row.name));
      }
    }
  }
}

TEST(FolderUpdate, EachFileIsOldOrNewAtEveryMomentOfTheMove) {
  const TempFolder temp;
  const Bytes versions[] = {Bytes(300'000, 1), Bytes(200'000, 2)};
  const auto put = [&](const Bytes& content) {
    // Replaces the whole folder each time, so the reader's path leads through a folder that is
    // being exchanged. The image has to be there, whole, at each read.
    FolderUpdate update(temp / "p1");
    update.AddFile("image");
    update.Append(content);
    update.Commit();
  };
  put(versions[0]);
  std::atomic<bool> done = false;
  const std::jthread writer([&] {
    for (int i = 1; i <= 20; ++i) put(versions[i % 2]);
    done = true;
  });
  while (!done) {
    const Bytes seen = ReadExistingFile(temp / "p1/image");
    ASSERT_TRUE(seen == versions[0] || seen == versions[1]);
  }
}

TEST(Preferences, SurviveAKillWithTheirTypes) {
  const TempFolder temp;
  // The length is given because the text holds a zero byte, where the constructor would otherwise
  // stop after 6. It is 6 characters, the zero and 3 bytes for the last character, 10 in all, with
  // a quote and a comment sign that would break an SQL statement put together as text.
  const std::string awkward("'); --\0画", 10);
  const pid_t child = fork();
  if (child == 0) {
    Preferences store(temp / "store");
    store.SetString("count", "was text");
    // The second value has another type than the first, and the last one set must win with its
    // type.
    store.SetInt("count", -7);
    store.SetFloat("whole", 12);
    store.SetFloat("tenth", 0.1f);
    store.SetString("digits", "42");
    store.SetString(awkward, awkward);
    store.SetString("empty", "");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    // No destructor runs after SIGKILL, so nothing can be saved at quit: what the parent reads was
    // stored while the child lived.
    raise(SIGKILL);
  }
  waitpid(child, nullptr, 0);

  const Preferences store(temp / "store");
  EXPECT_EQ(store.GetInt("count"), -7);
  EXPECT_EQ(store.GetFloat("whole"), 12);
  EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(store.GetString("digits"), "42");
  // "42" was stored as text, so asking for a number gives the fallback and no conversion.
  EXPECT_EQ(store.GetInt("digits", 5), 5);
  EXPECT_EQ(store.GetString(awkward), awkward);
  // An empty text is a stored value, so the fallback is not used.
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  EXPECT_FALSE(store.HasKey("gone"));
}

TEST(Preferences, ADamagedStoreIsSetAsideAndANewOneBegun) {
  const TempFolder temp;
  const test::LogCapture log;
  const std::string rubbish(5000, 'x');
  WriteFileAtomically(temp / "store", rubbish);
  // The temporary object is destroyed at the end of the statement, which closes the store before
  // the next line opens it again.
  Preferences(temp / "store").SetInt("key", 3);
  EXPECT_EQ(Preferences(temp / "store").GetInt("key"), 3);
  EXPECT_EQ(ReadTextFile(temp / "store.damaged"), rubbish);
  // The second opening finds a sound store, so the log tells of the damage once.
  EXPECT_EQ(log.Count("store.damaged"), 1);
}

using test::ReadBySqlite;
using test::StoredPreferences;

void RefuseEveryWrite(const Path& path) {
  throw FileError("Cannot write " + path.string() + ": the disk is full");
}

/// Runs `writer` in a child process, ended by SIGKILL once it returns if not before, and waits.
template <class Writer>
void InAKilledChild(Writer writer) {
  const pid_t child = fork();
  if (child == 0) {
    writer();
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child that exits by itself, as with `_exit(1)` after a failed statement, fails here. The
  // assertion ends just this function, and the test goes on.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

/// Ours, and those that the store holds, each as its text.
StoredPreferences Seen(const Preferences& store, StoredPreferences keys) {
  // Adds our three keys with an empty text where the caller's map lacks them, so a key that should
  // be absent is asked for as well. The map is a copy, and the caller's stays as it was.
  for (const char* key : {"count", "gone", "text"}) keys[key];
  constexpr int kNoNumber = std::numeric_limits<int>::min();
  StoredPreferences seen;
  for (const auto& [key, ignored] : keys) {
    if (!store.HasKey(key)) continue;
    // A text makes `GetInt` return the fallback, and is then read as text: 3 is seen as "3", and
    // "old" gives the smallest int first and then "old".
    const int number = store.GetInt(key, kNoNumber);
    seen[key] = number == kNoNumber ? store.GetString(key) : std::to_string(number);
  }
  return seen;
}

/// The first free page of a store that has one says that it lists more pages than fit in it.
void BreakTheListOfFreePages(const Path& file) {
  std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
  const auto number = [&](std::streamoff at, int size) {
    bytes.seekg(at);
    std::uint32_t value = 0;
    // SQLite stores these numbers with the highest byte first. The bytes 10 and 00 in hex give 16
    // and then 16 * 256 + 0 = 4096.
    for (int i = 0; i < size; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes.get());
    return value;
  };
  // The header holds the page size at byte 16 and the number of the first free page at byte 32, or
  // 0 if there is none.
  const std::uint32_t pageSize = number(16, 2), firstFree = number(32, 4);
  ASSERT_GT(firstFree, 0u);
  // Pages are numbered from 1, and the count of listed pages follows the first 4 bytes of such a
  // page. For page 5 of 4,096 bytes this is 4 * 4096 + 4 = 16388. The seek is also what allows a
  // stream that was read from to be written to.
  bytes.seekp(std::streamoff(firstFree - 1) * pageSize + 4);
  bytes.write("\xff\xff\xff\xff", 4);
}

/// A store's states on a disk that takes no write, as SQLite itself or a killed game leaves them.
struct StoreState {
  const char* name;
  // A plain function pointer, so the functions in the table can capture nothing and work from the
  // path alone.
  void (*make)(const Path& file);
  /// What SQLite reads of the main file alone is not what it reads with the log.
  bool logHoldsMore;
  /// SQLite finds it damaged, reading it or writing to it, and a new store is begun.
  bool setAside;
  /// The full disk still gives a new file its name, and this many pages to the shared memory.
  bool namesFiles = false;
  int pagesFree = 0;
};

// Leaves a closed store with a number, a text and a key to delete, the three that `Seen` asks for
// in any case.
void Begin(const Path& file) {
  Preferences store(file);
  store.SetInt("count", 3);
  store.SetString("text", "old");
  store.SetInt("gone", 1);
}

const StoreState kStoreStates[] = {
    {"none yet", [](const Path&) {}, false, false},
    {"closed", Begin, false, false},
    {"with commits in a log that lost its shared memory",
     [](const Path& file) {
       Begin(file);
       // Another SQLite, with the usual locks, commits and is killed; then the shared memory
       // goes, as a copy or a cleaner leaves it.
       InAKilledChild([&] {
         sqlite3* connection = nullptr;
         sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
         for (const char* change : {"UPDATE preferences SET value = 5 WHERE key = 'count'",
                                    "UPDATE preferences SET value = 7 WHERE key = 'count'",
                                    "DELETE FROM preferences WHERE key = 'gone'"}) {
           // A statement that fails ends the child with an exit instead of the kill, which
           // `InAKilledChild` reports.
           if (sqlite3_exec(connection, change, nullptr, nullptr, nullptr) != SQLITE_OK) _exit(1);
         }
       });
       // The removal is asserted because the state is the one wanted only if there was shared
       // memory to lose.
       ASSERT_TRUE(std::filesystem::remove(file.string() + "-shm"));
     },
     true, false},
    {"killed while carrying its log into the main file, and without shared memory",
     [](const Path& file) {
       Begin(file);
       InAKilledChild([&] {
         int written = 0;
         const WriteInterceptor killer([&](const Path& path) {
           // Only the main file has exactly this name; the log's ends differently. The third write
           // to it kills the child, so the main file holds a part of the log's pages. The many
           // long keys make sure that there is more than that to carry over.
           if (path.filename() == file.filename() && ++written > 2) raise(SIGKILL);
         });
         Preferences store(file);
         for (int i = 0; i < 200; ++i)
           store.SetString(fmt::format("key-{}", i), std::string(80, 'k'));
         store.SetInt("count", 7);
         store.DeleteKey("gone");
       });
       std::filesystem::remove(file.string() + "-shm");
     },
     true, false},
    // After a clean quit, SQLite makes an empty log and a shared-memory file of 3 bytes, or of a
    // page, which it then cannot size.
    {"closed, on a disk that names files but has no page free", Begin, false, false, true, 0},
    {"closed, on a disk that names files and has one page free", Begin, false, false, true, 1},
    {"rubbish", [](const Path& file) { WriteFileAtomically(file, std::string(5000, 'x')); }, false,
     true},
    {"damaged where only a write looks",
     [](const Path& file) {
       {
         Preferences store(file);
         store.SetInt("count", 3);
         for (int i = 0; i < 20; ++i) store.SetString(std::to_string(i), std::string(3000, 'f'));
         // Deleting the long values leaves free pages behind, which the next function needs. Their
         // list is not looked at when values are read, so the damage shows only when a write wants
         // a page.
         for (int i = 0; i < 20; ++i) store.DeleteKey(std::to_string(i));
       }
       BreakTheListOfFreePages(file);
       InAKilledChild([&] {
         Preferences store(file);
         store.SetInt("count", 4);
         // Raised while the store is still open, so its destructor cannot carry the log into the
         // main file, and the 4 stays in the log.
         raise(SIGKILL);
       });
     },
     true, true},
};

/// Short, so that the rows retry often; the rows wait for what is stored, never for a time.
constexpr PreferenceTiming kQuickly{.busyTimeout = std::chrono::milliseconds(10),
                                    .retryInterval = std::chrono::milliseconds(1)};
/// Only a bound for a failure: a row that works takes a few milliseconds.
constexpr std::chrono::minutes kPatience(1);

/// Whether another program comes to read the store while it is open, as it can once the store
/// shares it again. Waits for that, with a bound only for a failure.
bool OthersComeToRead(const Path& file) {
  const auto until = std::chrono::steady_clock::now() + kPatience;
  // Asks again every millisecond, because the store goes back to sharing at a time of its own
  // choosing.
  while (!test::ReadBeside(file)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(Preferences, OnADiskThatTakesNoWriteTheyAreReadAsSqliteReadsThemAndKeptUntilAWriteSucceeds) {
  for (const auto& [state, make, logHoldsMore, setAside, namesFiles, pagesFree] : kStoreStates) {
    SCOPED_TRACE(state);
    const TempFolder temp;
    const test::LogCapture log;
    const Path file = temp / "store";
    make(file);
    const std::optional<StoredPreferences> committed = ReadBySqlite(file);
    // Checks the row before it is used: the log must hold more than the main file exactly where
    // the table says so.
    ASSERT_EQ(ReadBySqlite(file, /*withLog=*/false) != committed, logHoldsMore);
    const StoredPreferences held = committed.value_or(StoredPreferences{});
    // A store without a count is treated as 0, which is also what the game's `GetInt` is expected
    // to start from below.
    const int count = held.contains("count") ? std::stoi(held.at("count")) : 0;

    std::optional<Preferences> store;
    {
      // Atomic, as the store also writes from a thread of its own.
      std::atomic<int> pagesLeft = pagesFree;
      const WriteInterceptor fullDisk([&](const Path& path) {
        // A new file is shown to the interceptor as a write to its folder, so letting folders pass
        // gives files their names and nothing more.
        if (namesFiles && is_directory(path)) return;
        // The budget is used up by shared-memory files alone, because the name is tested first.
        // With 1 page free the first such write passes, and from then on each is refused.
        if (path.native().ends_with("-shm") && pagesLeft-- > 0) return;
        RefuseEveryWrite(path);
      });
      store.emplace(file, kQuickly);
      EXPECT_TRUE(store->IsRead()) << "At once";
      EXPECT_EQ(Seen(*store, held), held);
      // These changes can reach only memory, yet the reads that follow must already show them.
      store->SetInt("count", store->GetInt("count") + 1);
      store->SetString("text", std::string(5000, 'n'));
      store->DeleteKey("gone");
      EXPECT_EQ(store->GetInt("count"), count + 1);
      EXPECT_FALSE(store->HasKey("gone"));
      // A damaged store has been moved away by now, so nothing is found under its name. In the
      // other states the disk must still hold what it held at the start.
      EXPECT_EQ(ReadBySqlite(file), setAside ? StoredPreferences{} : committed)
          << "Nothing can be written";
    }
    // The interceptor has gone with its scope. No further change is made before this, so the store
    // has to try again by itself.
    ASSERT_TRUE(store->AwaitStored(kPatience)) << "Stored once there is room, with no more writes";
    EXPECT_TRUE(OthersComeToRead(file)) << "Shared again once there is room";
    EXPECT_EQ(ReadBySqlite(file), [&] {
      StoredPreferences written = held;
      written["count"] = std::to_string(count + 1);
      written["text"] = std::string(5000, 'n');
      written.erase("gone");
      return written;
    }());
    store->SetString("text", "new");
    store.reset();

    StoredPreferences expected = held;
    expected["count"] = std::to_string(count + 1);
    expected["text"] = "new";
    expected.erase("gone");
    EXPECT_EQ(ReadBySqlite(file), expected);
    const Path aside = file.string() + ".damaged";
    EXPECT_EQ(exists(aside), setAside);
    // The file set aside has to hold what it held when it was found, including the damage, so the
    // changes made since must all have gone into the new store.
    if (setAside) EXPECT_EQ(ReadBySqlite(aside), committed) << "Nothing more goes into it";
    EXPECT_TRUE(log.Contains("kept in memory until they can be written"));
    EXPECT_TRUE(log.Contains("The preferences are written again"));
  }
}

TEST(Preferences, WhatStillWaitsAtQuitIsTriedOnceMoreAndWhatIsLostIsNamedWithoutItsValue) {
  for (const bool roomComesBack : {true, false}) {
    SCOPED_TRACE(roomComesBack ? "room comes back" : "the disk stays full");
    const TempFolder temp;
    const test::LogCapture log;
    const Path file = temp / "store";
    Preferences(file).SetInt("count", 1);
    // Optional, so that the disk can get its room back in the middle of the store's life.
    std::optional<WriteInterceptor> fullDisk;
    fullDisk.emplace(RefuseEveryWrite);
    {
      Preferences store(file);
      store.SetInt("count", 2);
      store.SetString("words", "private words");
      // Room returns just before the store is destroyed, which leaves the destructor's last
      // attempt to save both values. In the other case the disk is still full when that attempt is
      // made.
      if (roomComesBack) fullDisk.reset();
    }
    fullDisk.reset();
    const StoredPreferences stored =
        roomComesBack ? StoredPreferences{{"count", "2"}, {"words", "private words"}}
                      : StoredPreferences{{"count", "1"}};
    EXPECT_EQ(ReadBySqlite(file), stored);
    // The keys are named so that the loss can be traced, while the value must not appear in the
    // log.
    EXPECT_EQ(log.Contains("lost as the game quits: count, words"), !roomComesBack);
    EXPECT_FALSE(log.Contains("private words"));
  }
}

/// The journal mode that another program finds the store in.
std::string JournalMode(const Path& file) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // Takes over the connection even if opening it failed, since SQLite may hand one out in that
  // case too and `sqlite3_close` accepts null.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(raw, sqlite3_close);
  std::string mode;
  sqlite3_exec(
      raw, "PRAGMA journal_mode",
      [](void* found, int, char** values, char**) {
        *static_cast<std::string*>(found) = values[0] ? values[0] : "";
        // Zero tells SQLite to go on; any other value would abort the statement.
        return 0;
      },
      &mode, nullptr);
  return mode;
}

/// Another program on the store as the game starts.
struct Holder {
  const char* name;
  /// What it runs at once. It keeps the locks that these take.
  const char* takes;
  /// What it commits before it lets go, or null.
  const char* commits;
  /// What it adds to the count, in all.
  int adds;
  /// The game can read the store beside it at the start.
  bool readable;
  /// The run's changes are stored as they are made, beside it.
  bool writable;
  /// It lets go while the game runs, rather than after the game has quit.
  bool letsGoDuringTheRun;
};

// A later test takes the program that locks the file with one write by its place, `kHolders[3]`,
// so new rows belong at the end. In exclusive locking mode SQLite keeps its locks after a
// statement is done, so those rows need no open transaction and have nothing to commit.
const Holder kHolders[] = {
    {"an idle connection for the whole run", "SELECT count(*) FROM preferences", nullptr, 0, true,
     true, false},
    {"a reader in a transaction while the game plays", "BEGIN; SELECT count(*) FROM preferences",
     "COMMIT", 0, true, true, true},
    {"a write transaction that adds to a count",
     "BEGIN IMMEDIATE; UPDATE preferences SET value = value + 5 WHERE key = 'count'", "COMMIT", 5,
     true, false, true},
    {"a program that locks the file for itself with one write, and lets go",
     "PRAGMA locking_mode = EXCLUSIVE; UPDATE preferences SET value = value + 5 WHERE key = "
     "'count'",
     nullptr, 5, false, false, true},
    {"a program that locks the file for itself for the whole run",
     "PRAGMA locking_mode = EXCLUSIVE; SELECT count(*) FROM preferences", nullptr, 0, false, false,
     false},
    {"a reader in a transaction on a store that it set to rollback mode",
     "PRAGMA journal_mode = DELETE; BEGIN; SELECT count(*) FROM preferences", "COMMIT", 0, true,
     false, true},
};

TEST(Preferences, BesideAnotherProgramTheyAreReadAndWrittenAsSqliteAllowsAndNoCountGoesBack) {
  for (const Holder& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    const TempFolder temp;
    const test::LogCapture log;
    const Path file = temp / "store";
    Begin(file);
    Preferences(file).SetString("DEVICE_ID", "stored device", KeyKind::Identifier);
    const StoredPreferences held = ReadBySqlite(file).value();
    // The other program takes its locks before the game opens the store, so the game meets them at
    // its very first read.
    test::SqliteHolder other(file, holder.takes);
    // What can be read while the other program holds on. As long as the game cannot write, a
    // second reading must give the same.
    const std::optional<StoredPreferences> itsOwn = ReadBySqlite(file);

    std::optional<Preferences> store(std::in_place, file, kQuickly);
    std::atomic<int> toldRead = 0;
    store->OnRead([&] { ++toldRead; });
    EXPECT_EQ(store->IsRead(), holder.readable);
    EXPECT_EQ(Seen(*store, held), holder.readable ? held : StoredPreferences{});
    StoredPreferences expected = held;
    // Starting from 3, a program that adds 5 and a game that adds 1 must end at 9, whichever
    // commits first. Storing the sum that the game saw, 4, would take the count back.
    expected["count"] = std::to_string(std::stoi(held.at("count")) + holder.adds + 1);
    expected["text"] = "mine";
    expected.erase("gone");
    {
      // What a run does: a device that needs its id, a count, a choice and a deletion. The count
      // is one that starts at 1 where the store holds none.
      const DesktopDevice device(*store);
      // Where the store cannot be read, the count begins at the given 1 and the run sees 2. That
      // is a provisional figure: the 1 added is what goes into the store later.
      EXPECT_EQ(store->AddInt("count", 1, 1),
                holder.readable ? std::stoi(held.at("count")) + 1 : 2);
      store->SetString("text", "mine");
      store->DeleteKey("gone");
      if (holder.writable) {
        EXPECT_EQ(ReadBySqlite(file), expected) << "Stored at once, beside it";
        EXPECT_EQ(test::ReadBeside(file), expected) << "It reads what the game wrote, now";
      } else {
        EXPECT_EQ(ReadBySqlite(file), itsOwn) << "Nothing can be written yet";
      }
      if (holder.letsGoDuringTheRun) {
        if (holder.commits) other.Run(holder.commits);
        other.LetGo();
        // The other program is gone, so the changes that waited are stored without another call
        // from the game.
        ASSERT_TRUE(store->AwaitStored(kPatience));
        EXPECT_EQ(ReadBySqlite(file), expected);
        EXPECT_EQ(Seen(*store, held), expected) << "What the run reads follows the store";
        EXPECT_EQ(JournalMode(file), "wal") << "Back in write-ahead-log mode";
        // The device was made before the store could be read in some rows, and must still end up
        // with the id that the store holds.
        EXPECT_EQ(device.facts().deviceId, "stored device") << "The stored identity is used";
      } else {
        // The game quits while the other program still holds on. If it could not write beside it,
        // its changes are lost and the log names their keys.
        store.reset();
        EXPECT_EQ(log.Contains("lost as the game quits: DEVICE_ID, count, gone, text"),
                  !holder.writable);
        other.LetGo();
        // Nothing of the run reached the store, so after the reopening it must hold exactly what
        // it held before.
        if (!holder.writable) expected = held;
        store.emplace(file);
      }
      EXPECT_EQ(ReadBySqlite(file), expected);
      EXPECT_EQ(store->LockWaitsOffItsThread(), 0) << "Only the store's thread waits for a lock";
      // A change on top.
      store->AddInt("count", 1);
      store.reset();
      expected["count"] = std::to_string(std::stoi(expected.at("count")) + 1);
      EXPECT_EQ(ReadBySqlite(file), expected);
    }
    // A store that was readable at the start calls no listener, and one that was not readable
    // before the game quit has nothing to tell.
    EXPECT_EQ(toldRead, !holder.readable && holder.letsGoDuringTheRun ? 1 : 0)
        << "Told once when a store is read late";
    EXPECT_FALSE(exists(Path(file.string() + ".damaged"))) << "Busy is no damage";
    EXPECT_EQ(log.Contains("Another program holds them"), !holder.writable);
  }
}

TEST(Preferences, AListenerGivenAfterALateReadIsToldOfItAndOneAfterAReadAtOnceIsNot) {
  for (const bool heldAtTheStart : {true, false}) {
    SCOPED_TRACE(heldAtTheStart);
    const TempFolder temp;
    const Path file = temp / "store";
    Begin(file);
    std::optional<test::SqliteHolder> other;
    // Locks the file so that the store cannot be read as it is opened; the reset below lets go of
    // it again.
    if (heldAtTheStart) other.emplace(file, kHolders[3].takes);
    Preferences store(file, kQuickly);
    other.reset();
    const auto until = std::chrono::steady_clock::now() + kPatience;
    // The listener is set only after the late read is over, which is the order under test.
    while (!store.IsRead() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(store.IsRead());

    std::atomic<int> toldRead = 0;
    store.OnRead([&] { ++toldRead; });
    if (heldAtTheStart) {
      while (toldRead == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    // A change that the store's thread has stored comes after any telling that was due.
    store.SetInt("later", 1);
    ASSERT_TRUE(store.AwaitStored(kPatience));
    // With the lock the listener came too late for the reading itself and is told all the same,
    // once. Without it there was no late reading to tell of.
    EXPECT_EQ(toldRead, heldAtTheStart ? 1 : 0);
  }
}

/// What a run does to one count, and what the store holds for it afterwards.
struct CountCase {
  const char* name;
  /// The value stored before the run, as SQL, or null for none.
  const char* stored;
  void (*run)(Preferences& store);
  /// As SQLite reads it after the run.
  const char* after;
};

// Each row names what the store must hold, as text. Sums stop at the range of int: 2147483646 + 5
// stays at 2147483647. Whole and broken numbers keep their kind, so 0.5 - 0.5 is "0.0" and not
// "0".
const CountCase kCounts[] = {
    {"two ones added", "50",
     [](Preferences& store) { store.AddInt("count", 1), store.AddInt("count", 1); }, "52"},
    {"added where there is none, from a start of 1", nullptr,
     [](Preferences& store) { store.AddInt("count", 1, 1); }, "2"},
    {"set, as a count that begins again, then added to", "50",
     [](Preferences& store) {
       // Setting the count discards the 50, even when the store opens later, so the 3 is added to
       // 0 and not to 50.
       store.SetInt("count", 0);
       store.AddInt("count", 3);
     },
     "3"},
    {"added to a text, which is no count", "'words'",
     [](Preferences& store) { store.AddInt("count", 4); }, "4"},
    {"added beyond the range of int", "2147483646",
     [](Preferences& store) { store.AddInt("count", 5); }, "2147483647"},
    {"added to a sum of money", "0.5", [](Preferences& store) { store.AddFloat("count", 0.25f); },
     "0.75"},
    {"taken from, as a bucket that reports what it held", "0.5",
     [](Preferences& store) { store.AddFloat("count", -0.5f); }, "0.0"},
    {"a count of a day, added to twice on a day that the store does not hold", "50",
     [](Preferences& store) {
       // The store holds no such day, so the 50 belongs to another one and the count begins again.
       // The second call finds the day that the first one set and adds to it, which makes 2.
       for (int i = 0; i < 2; ++i) store.AddIntOfDay("count", 1, "day", "2024:03:07");
     },
     "2"},
};

TEST(Preferences, ACountGrowsByWhatTheRunAddedWhetherTheStoreOpensAtOnceOrLate) {
  for (const CountCase& count : kCounts) {
    for (const bool late : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", count.name, late ? "opened late" : "open"));
      const TempFolder temp;
      const Path file = temp / "store";
      Begin(file);
      test::SqliteHolder other(file, count.stored ? fmt::format("UPDATE preferences SET value = {}"
                                                                " WHERE key = 'count'",
                                                                count.stored)
                                                  : "DELETE FROM preferences WHERE key = 'count'");
      // The update changes no value. It is there because a write in exclusive mode takes the lock
      // and keeps it, so the game cannot read the store at the start.
      if (late) other.Run("PRAGMA locking_mode = EXCLUSIVE; UPDATE preferences SET value = value");
      if (!late) other.LetGo();
      std::optional<Preferences> store(std::in_place, file, kQuickly);
      ASSERT_EQ(store->IsRead(), !late);
      count.run(*store);
      // In the late case the store can be opened from here on, after the run has made its changes.
      // In the other case the program had let go before.
      other.LetGo();
      ASSERT_TRUE(store->AwaitStored(kPatience));
      EXPECT_EQ(ReadBySqlite(file).value()["count"], count.after);
      constexpr int kNoWhole = std::numeric_limits<int>::min();
      // The smallest int stands for "no whole number here", after which the value is read as a
      // float. Both are compared as numbers, so "0.75" is met by the float and "52" by the int.
      const int whole = store->GetInt("count", kNoWhole);
      const double reads = whole != kNoWhole ? static_cast<double>(whole)
                                             : static_cast<double>(store->GetFloat("count", -1));
      EXPECT_EQ(reads, std::stod(count.after)) << "The run reads what the store holds";
      store.reset();
      EXPECT_EQ(ReadBySqlite(file).value()["count"], count.after);
    }
  }
}

TEST(PreferencesFileSystem, ShowsTheInterceptorTheTemporaryFilesOfAQuery) {
  const TempFolder temp;
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2((temp / "db").c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            InterceptedFileSystem()),
            SQLITE_OK);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(raw, sqlite3_close);
  // Temporary tables are kept in files, and the cache is cut to 10 pages, so the rows inserted
  // below cannot stay in memory.
  ASSERT_EQ(sqlite3_exec(raw,
                         "PRAGMA temp_store = FILE; CREATE TEMP TABLE spilled (bytes);"
                         "PRAGMA temp.cache_size = 10",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full" : "with room");
    std::vector<Path> seen;
    const WriteInterceptor interceptor([&](const Path& path) {
      seen.push_back(path);
      if (full) RefuseEveryWrite(path);
    });
    // Writes 500 rows of 2,000 bytes, about a megabyte. When the interceptor throws, the query has
    // to end with SQLite's own code for a full disk; the exception must not pass through the
    // library's C code.
    EXPECT_EQ(sqlite3_exec(raw,
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                           " WHERE i < 500) INSERT INTO spilled SELECT randomblob(2000) FROM n",
                           nullptr, nullptr, nullptr),
              full ? SQLITE_FULL : SQLITE_OK);
    // A temporary file is shown by the folder that it goes into, so the test looks for that
    // folder.
    EXPECT_THAT(seen, testing::Contains(std::filesystem::temp_directory_path()));
  }
}

TEST(Settings, TheUsersFileIsLaidOverTheBuiltInOnes) {
  const TempFolder temp;
  WriteFileAtomically(temp / "config.json", R"({
    "server": "https://content.example/", "picturesDir": "art",
    "links": {"support": "https://help.example"},
    "standIns": {"adRevenue": 1, "conversionData": {"z": 1, "a": null},
                 "remoteConfig": {"text": "a", "number": 2, "record": {"way": 2}}}})");
  const Settings settings = Settings::Load(temp / "config.json");
  // The slash at the end of the address is dropped.
  EXPECT_EQ(settings.server, "https://content.example");
  // A relative path counts from the folder that holds the settings file.
  EXPECT_EQ(settings.picturesDir, temp / "art");
  EXPECT_EQ(settings.links.support, "https://help.example");
  EXPECT_EQ(settings.links.privacyPolicy, "");
  EXPECT_EQ(settings.packageName, "com.orvanta.tessaly");
  EXPECT_EQ(settings.standIns.adRevenue, 1);
  // The record is kept as compact JSON text with its keys in the order of the file, z before a.
  EXPECT_EQ(settings.standIns.conversionData, R"({"z":1,"a":null})");
  // Texts go in without quotes, while numbers and records become their JSON text, so that each
  // value is a string.
  EXPECT_EQ(settings.standIns.remoteConfig,
            (std::map<std::string, std::string>{
                {"text", "a"}, {"number", "2"}, {"record", R"({"way":2})"}}));
}

TEST(Settings, EachMistakeIsOneLineThatGivesNoSecretAway) {
  const TempFolder temp;
  const auto load = [&] { return Settings::Load(temp / "config.json"); };
  EXPECT_THAT(load, ThrowsMessage<SettingsError>(HasSubstr("no such file")));

  // Several rows put "secret" where a message might quote it, as a parser does with the text at
  // which it stopped. The newline in the unknown key must come out escaped, or the message would
  // take two lines. 4294967297 is 2^32 + 1, which would shrink to 1 if it were cut to 32 bits
  // instead of refused.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"packageSalt": "secret)", "not valid JSON"},
      {"[]", "must hold a JSON object"},
      {R"({"sever\n": 1})", R"(unknown key "sever\n")"},
      {R"({"standIns": {"ads": true}})", R"(unknown key "standIns.ads")"},
      {R"({"standIns": null})", R"("standIns" must be an object)"},
      {R"({"packageSalt": ["secret"]})", R"("packageSalt" must be text)"},
      {R"({"versionCode": 4294967297})", "whole number"},
      {R"({"versionCode": 1e999})", "too large"},
      {R"({"server": "file:///secret"})", "http or https"},
      {R"({"caFile": "absent.pem"})", "names no file"},
  };
  for (const auto& [json, complaint] : cases) {
    WriteFileAtomically(temp / "config.json", json);
    EXPECT_THAT(load, ThrowsMessage<SettingsError>(AllOf(HasSubstr(complaint), Not(HasSubstr("\n")),
                                                         Not(HasSubstr("secret")))));
  }
}

}  // namespace
}  // namespace tessaly::platform
