#pragma once

// Every address the program opens or asks, in one place. The maker's
// server is Vantrel's.
namespace Addresses {
constexpr const char *UpdateManifest = "http://www.vantrel.example/Updates/quillora.xml";
constexpr const char *Download = "http://www.vantrel.example/quillora/download.html";
constexpr const char *HomePage = "http://www.vantrel.example/";
constexpr const char *OrderPage = "https://store.vantrel.example/order/quillora?lang=en";
constexpr const char *AuthorMail = "mailto:quillora@vantrel.example";
} // namespace Addresses
