/*
 * Keeps one request going until its answer can be read. check_start sends an attempt with its
 * timeout; a bad answer or a timeout ends in onFailure, which leads to scheduleRetry, at once or
 * at the first frame after a pause. There armed_ is set, and the repeating clock sends a new
 * attempt only if it finds it so.
 */
#include "services/RetriedRequest.h"

#include "app/Main.h"
#include "app/common/MyUtil.h"
#include "platform/Platform.h"
#include "services/Requests.h"

namespace services {
namespace {

constexpr int kTimeoutMillis = 10'000;
constexpr int kRetryMillis = 15'000;

} // namespace

RetriedRequest::RetriedRequest(app::Main& main, std::string url, WhilePaused whilePaused, Reader reader)
    : main_(main), url_(std::move(url)), whilePaused_(whilePaused), reader_(std::move(reader)) {
    check_start();
}

void RetriedRequest::check_start() {
    // Cleared while an attempt is out, so that a tick in the meantime does not send another over
    // it.
    armed_ = false;
    request_ =
        main_.platform.http.get(withCacheBuster(url_), [this](const auto& response) { onResponse(response); });
    timeout_timer = main_.platform.timers.after(kTimeoutMillis, [this] { onFailure(); });
}

void RetriedRequest::onResponse(const platform::HttpResponse& response) {
    if (!isShortAnswer(response)) return onFailure();
    const std::string body = app::MyUtil::trim(response.body);
    // An empty body counts as an answer: the reader is not called and the retries end.
    if (!body.empty() && !reader_(body)) return onFailure();
    timeout_timer.reset();
    send_timer.reset();
}

void RetriedRequest::onFailure() {
    request_.reset();
    timeout_timer.reset();
    if (main_.chudanFlg && whilePaused_ == WhilePaused::WaitForResume) {
        halted_ = main_.stage().onFrame([this] { scheduleRetry(); }); // No frame comes until then.
    } else {
        scheduleRetry();
    }
}

void RetriedRequest::scheduleRetry() {
    halted_.reset();
    armed_ = true;
    // The clock keeps its beat from the first failure. If every attempt times out, the first fails
    // at 10 s and ticks fall at 25 s and 40 s; the attempt of 25 s fails at 35 s and the next goes
    // out at 40 s.
    if (send_timer) return;
    send_timer = main_.platform.timers.every(kRetryMillis, [this] {
        if (armed_) check_start();
    });
}

} // namespace services
