/*
 * Tests HTTP requests against servers running in the test process, the decoding of downloaded
 * pictures, and the handing of links to the desktop's browser. Requests answer through callbacks,
 * so small helpers wait for the callback and return its value. A status of 0 means that no
 * acceptable reply came, which sets timeouts and refusals apart from a server's own error such as
 * 404. Scripts are declared before the servers that run them, as the servers use them until
 * destroyed.
 */
#include <fstream>
#include <future>
#include <optional>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "platform/net/Browser.h"
#include "platform/net/Http.h"
#include "platform/net/RemotePicture.h"
#include "support/LocalWebServer.h"
#include "support/TemporaryDataHome.h"
#include "support/Waiting.h"

namespace platform {
namespace {

using korvath::test::answerTo;
using korvath::test::LocalWebServer;
using korvath::test::serveUntil;
using namespace std::chrono_literals;

HttpReply fetch(HttpRequest request) {
    // Clears any transport set before, so the request goes to the servers started here.
    Http::setTransport(nullptr);
    return answerTo<HttpReply>([&](auto done) { Http::send(Tie::none(), std::move(request), done); });
}

bool isReachable(std::string url) {
    return answerTo<bool>([&](auto done) { Http::probe(Tie::none(), std::move(url), done); });
}

TEST(Http, CarriesAnyFormAndBoundsWhatComesBack) {
    httplib::Server script;
    // The field's name holds an ampersand and its value holds characters with a meaning in form
    // encoding, so the text returns intact only if names and values are both escaped.
    script.Post("/echo", [](const auto& request, auto& response) { response.body = request.get_param_value("a&b"); });
    script.Get("/big", [](const auto&, auto& response) { response.body.assign(100'000, 'x'); });
    script.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/big"); });
    // That file exists on Unix systems, so an empty body means the address was refused, not that
    // nothing was there.
    script.Get("/escape", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    // Optional so that the server can be stopped midway, leaving an address where nobody answers.
    std::optional<LocalWebServer> server(script);
    const auto url = server->url();

    const std::string awkward = "1+1=2 & 100% Яна;;\n";
    EXPECT_EQ(fetch({.url = url + "/echo", .form = {{"first", ""}, {"a&b", awkward}}}).body, awkward);
    EXPECT_EQ(fetch({.url = url + "/moved"}).body.size(), 100'000);
    EXPECT_EQ(fetch({.url = url + "/missing"}).status, 404);
    // One byte less than the reply: going over the limit fails the request instead of cutting the
    // body short.
    EXPECT_EQ(fetch({.url = url + "/big", .maxBytes = 99'999}).status, 0);
    EXPECT_EQ(fetch({.url = url + "/escape"}).body, "");
    EXPECT_EQ(fetch({.url = "file:///etc/passwd"}).body, "");

    // An error status is still an answer, so the server counts as reachable.
    EXPECT_TRUE(isReachable(url + "/missing"));
    server.reset();
    EXPECT_FALSE(isReachable(url));
}

TEST(Http, ASilentServerTimesOutAndHoldsUpNobody) {
    std::promise<void> release;
    httplib::Server script;
    // A shared future, because more than one request waits in this handler and a plain future can
    // be waited out only by its single holder.
    script.Get("/silent", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
    script.Get("/quick", [](const auto&, auto& response) { response.body = "here"; });
    const LocalWebServer server(script);
    Http::setTransport(nullptr);

    const auto owner = std::make_shared<Disposable>();
    // With an hour to go this request stays open through the whole test, so the quick one below
    // would hang if requests ran one after another.
    Http::send(owner, {.url = server.url() + "/silent", .timeout = 1h}, [](const HttpReply&) { ADD_FAILURE(); });
    EXPECT_EQ(fetch({.url = server.url() + "/quick"}).body, "here");
    EXPECT_EQ(fetch({.url = server.url() + "/silent", .timeout = 50ms}).status, 0);

    // Disposed before the release, so the reply that then arrives finds its owner gone and must be
    // dropped.
    owner->dispose();
    // Frees the waiting handlers; httplib waits for its workers when it stops, so this has to come
    // before the server leaves its scope.
    release.set_value();
    // A further round trip gives a late callback the chance to show itself.
    EXPECT_EQ(fetch({.url = server.url() + "/quick"}).body, "here");
}

TEST(Http, DistrustsACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                             EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // Valid from now for an hour, so the dates give no reason to reject it.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same and the key signs itself, so no known authority stands
    // behind the certificate.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer script(certificate.get(), key.get());
    const LocalWebServer server(script);

    httplib::Client gullible(server.url("https"));
    gullible.enable_server_certificate_verification(false);
    // Shows that the server is up and speaks TLS; any response will do, even a 404. The failure
    // below can then be put down to the certificate.
    ASSERT_TRUE(gullible.Get("/"));
    EXPECT_EQ(fetch({.url = server.url("https")}).status, 0);
}

void append(void* text, void* bytes, int count) {
    // The stb writers deliver a file in several pieces, so each is added to the string passed as
    // context.
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

std::string toJpeg(const Bitmap& bitmap) {
    std::string bytes;
    stbi_write_jpg_to_func(append, &bytes, bitmap.width, bitmap.height, 4, bitmap.pixels.data(), 100);
    return bytes;
}

TEST(RemotePicture, DecodesOnlyWholePngAndJpegOfASaneSize) {
    const Bitmap red(30, 20, 0xFFFF0000);
    // The plus turns the lambda into a plain function pointer, giving both entries of the list one
    // type.
    for (const auto encode : {toJpeg, +[](const Bitmap& bitmap) { return bitmap.toPng(); }}) {
        const auto picture = RemotePicture::decode(encode(red));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->height, 20);
        // The last pixel shows that the whole picture was decoded. JPEG is lossy, so the low four
        // bits of each colour are masked off: 0xFFFE0302 passes as 0xFFF00000.
        EXPECT_EQ(picture->pixel(29, 19) & 0xFFF0F0F0, 0xFFF00000);

        // One pixel above the allowed side, with a width of 1 to keep the picture small.
        EXPECT_FALSE(RemotePicture::decode(encode(Bitmap(1, RemotePicture::MAX_SIDE + 1))));
        EXPECT_FALSE(RemotePicture::decode(encode(red).substr(0, 50)));
    }

    std::string otherFormat;
    stbi_write_bmp_to_func(append, &otherFormat, red.width, red.height, 4, red.pixels.data());
    // A whole and valid BMP, refused for its format alone.
    EXPECT_FALSE(RemotePicture::decode(otherFormat));
    EXPECT_FALSE(RemotePicture::decode(""));
}

TEST(Browser, HandsOverWebAddressesVerbatimAndNothingElse) {
    const korvath::test::TemporaryDataHome folder;
    const auto opener = folder.path() / "xdg-open";
    // Writes each argument it is given on a line of its own, in a log beside itself.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >>\"$0.log\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Put in front, so that this xdg-open is found before the desktop's own.
    setenv("PATH", (folder.path().string() + ":" + getenv("PATH")).c_str(), 1);
    Browser::setOpener({});

    // A shell would run or expand parts of this text, so it arrives unchanged only if it is passed
    // as one plain argument.
    const std::string hostile = "https://a.example/?q=1 $(false);`false`'";
    for (const std::string url : {"", "--help", "file:///etc/passwd", "/bin/sh", hostile.c_str()}) Browser::open(url);

    std::string opened;
    // Reading up to a NUL takes in the whole log, newlines included, so an address that should
    // have been refused would show as an extra line. A missing or empty log counts as not yet
    // opened.
    serveUntil([&] { return !!std::getline(std::ifstream(opener.string() + ".log"), opened, '\0'); });
    EXPECT_EQ(opened, hostile + "\n");
}

}  // namespace
}  // namespace platform
