/*
 * Turns what happens after a picture is finished into analytics reports. `BindFinishReports` hands
 * the handlers over, and each one reads its event and sends it on in the names that each service
 * uses. The handlers keep no state: whatever has to be counted across events goes through
 * `report.milestones`.
 */
#include "content/pictures/picture_data.h"
#include "economy/guides/engagement.h"
#include "frame/util/utils.h"
#include "tracking/analytics/report_texts.h"
#include "tracking/reports/reports.h"

namespace tessaly::tracking {
namespace {

// `levelInfo` must be set, since only its id is passed on to the milestones.
void OnLevelComplete(ReportContext& report, const PictureFinished& finish) {
  report.milestones.CountFinishedPicture(finish.levelInfo->id);
}

// One event gives three reports of the same name but with different fields. The picture's id is
// `id` for AppsFlyer and ThinkingData and `pic_id` for Firebase.
void OnGameFinishViewShow(ReportContext& report, const PictureReleaseViewShown& finish) {
  const content::PictureData& picture = *finish.level;
  report.AppsFlyer(
      "pic_complete",
      {{"id", picture.id}, {"type", LockText(picture)}, {"categoryID", picture.categories}});
  report.Firebase("pic_complete", {{"pic_id", picture.id},
                                   {"pic_categories", picture.categories},
                                   {"finished_pic_count", finish.finish_total}});
  report.Thinking("pic_complete", {{"id", picture.id},
                                   {"all_time", finish.total_time},
                                   {"pic_num", economy::Engagement::user_EnterSum_Today()}});
}

// `replay.progress` goes out as `rate` to Firebase but as `progress` to ThinkingData.
void OnGameFinishRedraw(ReportContext& report, const PictureRecordPlayback& replay) {
  report.Firebase("pic_replay_finish", {{"time", replay.duration},
                                        {"rate", replay.progress},
                                        {"id", replay.id},
                                        {"name", replay.name},
                                        {"page", replay.page},
                                        {"count", replay.count}});
  report.milestones.CountReplay();
  report.Thinking("animation_show", {{"time", replay.duration}, {"progress", replay.progress}});
}

void OnPictureShared(ReportContext& report, const PictureShared& share) {
  report.Firebase("end_share", {{"id", share.id}});
  // Counting comes before `ReportShareMilestone`, so that the milestone report can take this share
  // into account.
  report.milestones.CountShare("newuser_first_pic_share", share.id);
  report.Thinking("pic_share",
                  {{"id", share.id}, {"origin", Utils::GetLocationString(share.location)}});
  report.milestones.ReportShareMilestone();
}

// A save goes through the same `CountShare` as a share, under its own event name. A failed save is
// reported and counted too; only the `origin` "1" instead of "2" tells it apart.
void OnPictureSaved(ReportContext& report, const PictureSaved& save) {
  report.Firebase("end_save", {{"id", save.id}});
  report.milestones.CountShare("newuser_first_pic_save", save.id);
  // Unlike in other reports, "output" is the place and "origin" the result.
  report.Thinking("pic_download", {{"id", save.id},
                                   {"output", Utils::GetLocationString(save.location)},
                                   {"origin", save.succeeded ? "2" : "1"}});
  report.milestones.ReportShareMilestone();
}

void OnFinishPicContinue(ReportContext& report, const FinishPicContinue& next) {
  report.Firebase("end_continue", {{"id", next.id}});
  report.AppsFlyer("end_continue", {{"id", next.id}});
  report.Thinking("pic _next", {{"id", next.id}, {"all_sort", next.all_category}});
}

}  // namespace

// The handlers are local to this file, so a new one runs only once it is listed here.
void BindFinishReports(ReportBindings& bindings) {
  bindings.Add(OnLevelComplete, OnGameFinishViewShow, OnGameFinishRedraw, OnPictureShared,
               OnPictureSaved, OnFinishPicContinue);
}

}  // namespace tessaly::tracking
