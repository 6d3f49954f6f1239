# The result of one GoogleTest case, read from its suite's XML report, so
# that CTest lists and reports each case without a process of its own.
#   awk -f case-result.awk REPORT BINARY --gtest_filter=SUITE.CASE
BEGIN {
    report = ARGV[1]
    for (i = 3; i < ARGC; ++i) {
        if (index(ARGV[i], "--gtest_filter=") == 1) name = substr(ARGV[i], 16)
    }
    if (name == "") Fail("no case named")
    dot = index(name, ".")
    suite = substr(name, 1, dot - 1)
    test = substr(name, dot + 1)
    if ((getline line < report) < 0) Fail("no report " report ": the binary did not run to its end")
    close(report)
    state = 0  # 0: looking, 1: inside the case's element, 2: done
    while (state < 2 && (getline line < report) > 0) {
        if (state == 0 && index(line, "<testcase name=\"" test "\" ") && index(line, "classname=\"" suite "\"")) {
            state = 1
            text = line
            if (line ~ /\/>[ \t\r]*$/) state = 2
            continue
        }
        if (state == 1) {
            text = text "\n" line
            if (index(line, "</testcase>")) state = 2
        }
    }
    if (state == 0) Fail(name " did not run: the binary ended before it")
    if (index(text, "<failure")) {
        print text > "/dev/stderr"
        Fail("[  FAILED  ] " name)
    }
    if (index(text, "result=\"skipped\"")) {
        print "[  SKIPPED ] " name
        exit 0
    }
    print "[       OK ] " name
    exit 0
}

function Fail(message) {
    print message > "/dev/stderr"
    exit 1
}
