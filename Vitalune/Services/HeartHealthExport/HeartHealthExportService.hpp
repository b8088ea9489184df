#pragma once
// The heart-health report export service in its initial state. Made once by the service
// container.
// TODO: the report's tables and the PDF come with the report screen.

class HeartHealthExportService {
public:
    HeartHealthExportService() = default;
    HeartHealthExportService(const HeartHealthExportService&) = delete;
    HeartHealthExportService& operator=(const HeartHealthExportService&) = delete;
};
