# The test servers on loopback (tests/support/net): HTTP and TLS over Boost.Beast with
# certificates made at test time. Suites that talk to a server link test_net_support.
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
file(GLOB net_support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/net/*.cpp)
add_library(test_net_support STATIC ${net_support_sources})
target_include_directories(test_net_support PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(test_net_support PUBLIC OpenSSL::SSL OpenSSL::Crypto ZLIB::ZLIB Threads::Threads)
if(TARGET engine_net_tests)
  target_link_libraries(engine_net_tests PRIVATE test_net_support)
endif()
if(TARGET module_content_tests)
  target_link_libraries(module_content_tests PRIVATE test_net_support)
endif()
