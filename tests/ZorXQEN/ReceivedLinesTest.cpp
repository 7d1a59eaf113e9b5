/*
 * Feeds protocol lines to the engine, each with a stated source, and checks which call-backs come
 * out and what the session keeps. Where a test calls DoTheDataIn itself, the source is whatever
 * the test says and the events can be compared as soon as the call returns; the ping, away and
 * split-line tests also use real sockets and have to wait. The fixture supplies a logged-on link,
 * a contact in row 1 with an address on record, and a recorder that gathers events until it is
 * cleared, so several tests clear it just before the step they measure.
 */
#include "ReceivedLinesFixture.h"
#include "modZorSock.h"

TEST_F(ReceivedLinesTest, EachLineGivesItsCallBacksOrNothing) {
    using C = LineSource::Channel;
    const QString e9 = ",,,,,,,,,";   // the nine empty values after a chat invitation's four
    // An empty event list means the line must raise no call-back, be it for its source, a bad
    // value or a wrong password. Counting positions from 0 with the word itself, the nine bars
    // after position 2 of the peer's BUDDYMSG put Bob at 11, and the call-back gets positions 2,
    // 3, 4, 7, 8, 1, 9 and 11. The wireless form adds position 10, the reply address, at the end.
    // ZORSTRING hands over a padded array: three values hold two commas and 94 follow, which makes
    // 97 entries.
    const struct {
        const char* why;
        QString line;
        LineSource source;
        QStringList events;
    } cases[] = {
        {"message from the server", "BUDDYMSG|hi\nthere|b@x.org|Bo|Lee|10.0.0.8|4000|7/04/2026|3:00 p|http://u|me@example.org|Bob|||",
         from(C::ServerTCP),
         {"RcvdMessageFromBuddy(b@x.org,Bo,Lee,7/04/2026,3:00 p,hi\r\nthere,http://u,Bob)"}},
        {"message from a peer", "BUDDYMSG|yo|b@x.org|||||||||Bob|||", from(C::PeerTCP, "127.0.0.9", 3),
         {"RcvdMessageFromBuddy(b@x.org,,,,,yo,,Bob)"}},
        {"wireless message from a peer: a server word", "BUDDYMSGWLS|yo|b@x.org|||||||||Bob|||", from(C::PeerUDP), {}},
        {"wireless message", "BUDDYMSGWLS|yo|b@x.org|Bo|Lee|ip|1|d|t|u|reply@x.org|Bob|||", from(C::ServerTCP),
         {"RcvdWirelessMessageFromBuddy(b@x.org,Bo,Lee,d,t,yo,u,Bob,reply@x.org)"}},
        {"system message", "SYSMSG|text|s@x.org|Sy|Op|ip|port|d|t|url|||", from(C::ServerTCP),
         {"RcvdMsgFromSystem(s@x.org,Sy,Op,d,t,text,url)"}},
        {"system message from a peer", "SYSMSG|fake|s@x.org|||||||||", from(C::PeerTCP, "127.0.0.9", 2), {}},
        {"GM", "GM|a|b|c|d|e|||", from(C::ServerTCP), {"RcvdTextMsgFromSystem([a,b,c,d,e])"}},
        {"message box", "MSGBOX|Title|Body|||", from(C::ServerTCP), {"RcvdMsgBox(Title,Body)"}},
        {"broadcast", "ZOR_BCAST|x|y|||", from(C::ServerTCP), {"RcvdBCast(ZOR_BCAST|x|y|||)"}},
        {"broadcast from a peer", "ZOR_BCAST|x|y|||", from(C::PeerUDP), {}},
        {"application strings", "ZORSTRING|b@x.org|Bob|v1|v2|v3|||", from(C::PeerUDP),
         {"RcvdZorStrings(b@x.org,Bob,[v1,v2,v3" + QString(94, ',') + "])"}},
        {"request to add", "AUTHADD|r@x.org|Rn|Rf|Rl|d|t|please|||", from(C::ServerTCP),
         {"RcvdRequestToAddToContacts(r@x.org,Rn,Rf,Rl,d,t,please)"}},
        {"request accepted", "AUTHACCEPT|r@x.org|Rn|Rf|Rl|d|t|ok|||", from(C::ServerTCP),
         {"RcvdMyRequestToAddWasAccepted(r@x.org,Rn,Rf,Rl,d,t,ok)"}},
        {"chat invitation", "CHATINVITE|c@x.org|Cn|4001|10.0.0.3|||", from(C::ServerTCP),
         // The second edition's call-back takes the invitation and raises nothing.
         modZorSock::SecondEdition() ? QStringList()
                                     : QStringList{"RcvdChatInvite(c@x.org,Cn,4001,10.0.0.3" + e9 + ")"}},
        {"voice chat", "VCHATINVITE|n|e|ip|to|port|codec|hn|he|||", from(C::PeerTCP, "127.0.0.9", 2),
         {"RcvdVoiceChatInvite(n,e,ip,to,port,codec,hn,he)"}},
        {"web visitor: e-mail first", "WEBREQ|Visitor|4011@custsvc.zorx|||", from(C::ServerTCP),
         {"RcvdWebIMRequest(4011@custsvc.zorx,Visitor)"}},
        {"profile request with the password", "RCVDGETPROFILE|me@example.org|pw123|||", from(C::ServerTCP),
         {"RcvdGetProfile(me@example.org)"}},
        {"profile request, password in other case", "RCVDGETPROFILE|me@example.org|PW123|||", from(C::ServerTCP), {}},
        {"capture request", "RCVDCAPTUREME|pw123|77|5000|||", from(C::ServerTCP), {"RcvdCaptureMe(77,5000)"}},
        {"file offer", "FTP_PUT|Bob|b@x.org|ip|10|1|f.txt|||", from(C::PeerTCP, "127.0.0.9", 2),
         {"RcvdFTPPutRequest(FTP_PUT|Bob|b@x.org|ip|10|1|f.txt|||)"}},
        {"file progress with no offer accepted", "FTP_INTRANS|C:\\dir\\big.iso|5000000000|99999999999999999999|||",
         from(C::PeerTCP, "127.0.0.9", 2), {}},
        {"call", "CALL|x|||", from(C::PeerUDP), {"RcvdCallInfo(CALL|x|||)"}},
        {"pong", "PONGBUDDY|ip|1|||", from(C::PeerUDP), {"RcvdPingReply()"}},
        {"contact information, away", "BUDDYINFO|a@example.org|3|4|5|10.1.1.1|Dev|8|4000|4001|1|12|2.1|App|15|16|2|||",
         from(C::ServerTCP),
         {"IPAddressUpdate(a@example.org,10.1.1.1,2.1,App,Dev)",
          "RcvdBuddyInfo(BUDDYINFO|a@example.org|3|4|5|10.1.1.1|Dev|8|4000|4001|1|12|2.1|App|15|16|2|||)",
          "BuddyStatusChanged(a@example.org,OFFLINE,AWAY,ZOR)"}},
        {"contact information, someone new", "BUDDYINFO|new@x.org|3|4|5|ip|Dev|8|1|2|0|12|2.1|App|||",
         from(C::ServerTCP),
         {"IPAddressUpdate(new@x.org,ip,2.1,App,Dev)", "RcvdBuddyInfo(BUDDYINFO|new@x.org|3|4|5|ip|Dev|8|1|2|0|12|2.1|App|||)"}},
        {"contacts, one row", "CONTACTS|1|1|c@x.org|F|L|N|b@x.org|Bf|Bl|||", from(C::PeerTCP, "127.0.0.9", 2),
         {"RcvdContacts(1,[[c@x.org,F,L,N]],b@x.org,Bf,Bl)"}},
        {"contacts, a row beyond the count", "CONTACTS|2|3|c@x.org|F|L|N|b@x.org|Bf|Bl|||", from(C::PeerUDP), {}},
        {"contacts, a count of a billion", "CONTACTS|1000000000|1000000000|c|F|L|N|b|Bf|Bl|||", from(C::PeerUDP), {}},
        {"silent add", "SLNTBDYADD|s@x.org|Sn|Sf|Sl|1|x|y|||", from(C::ServerTCP),
         {"RcvdSilentBuddyAdd(s@x.org,Sn,Sf,Sl,1)"}},
        {"no match", "LOOKUP|NOMATCH|||", from(C::ServerTCP), {"RcvdLookUpResults(True,0,[])"}},
        {"look-up row far out of range", "LOOKUP|OK|x|5000000|5000000|a|b|c|d|e|f|g|h|i|||", from(C::ServerTCP), {}},
        {"profile", "PROFILEDATA|p@x.org|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|||", from(C::ServerTCP),
         {"RcvdBuddyProfile(p@x.org,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16)"}},
        {"stock", "MKTDATA|1|2|3|4|5|6|7|8|9|||", from(C::ServerTCP), {"RcvdStockData(1,2,3,4,5,6,7,8,9)"}},
        {"go to a page", "GOTOURL|http://p|pw|||", from(C::ServerTCP), {"RcvdGoToURL(http://p,pw)"}},
        {"owner URL is not read", "OWNERURL|http://o|||", from(C::ServerTCP), {}},
        {"general parameters up to the first empty", "GENPARAMS|a|b||c|||", from(C::ServerTCP), {"RcvdGenParams([a,b])"}},
        {"client settings", "CLNTSETS|x|||", from(C::ServerTCP), {"RcvdClientSettings(CLNTSETS|x|||)"}},
        {"client settings from a peer", "CLNTSETS|x|||", from(C::PeerTCP, "127.0.0.9", 2), {}},
        {"switch", "ALLOWINVITES|1|||", from(C::ServerTCP), {"RcvdAllowInvites(True)"}},
        {"wireless switch", "WIRELESSENABLED|0|||", from(C::ServerTCP), {"RcvdWirelessEnabled(False)"}},
        {"properties with a value that is no Boolean", "GENPROPS|1|maybe|||", from(C::ServerTCP), {}},
        {"redirect from a peer", "REDIRECT|10.6.6.6|1961|10.6.6.6|1960|||", from(C::PeerTCP, "127.0.0.9", 2), {}},
        {"password change from a peer", "CHNGPSWD|OK|stolen|||", from(C::PeerUDP), {}},
        {"registration answer as a datagram from the server", "REG|OK|x|||", from(C::ServerUDP), {}},
        {"registration answer from the server's connection", "REG|FAILED|x|||", from(C::ServerTCP),
         {"RcvdRegisterResponse(ZOR_REGISTER_FAIL,x)"}},
        {"customer-service line from the server", "CUSTSVC|GROUPS|x|||", from(C::ServerTCP),
         {"RcvdUNKN(CUSTSVC|GROUPS|x|||)"}},
        {"customer-service line from a peer", "CUSTSVC|GROUPS|x|||", from(C::PeerTCP, "127.0.0.9", 2), {}},
    };
    // The cases share one session and run in order, so whatever a line changes is still there for
    // the next. The first BUDDYINFO case expects a change from OFFLINE to AWAY and would fail if
    // an earlier case had already moved that contact.
    for (const auto& c : cases) {
        events.events.clear();
        frm().DoTheDataIn(c.line, c.source);
        // The whole list is compared, so an extra call-back or another order fails too: for
        // BUDDYINFO the address update has to come first and the status change last.
        EXPECT_EQ(events.events, c.events) << c.why;
    }
    // A refused REDIRECT or CHNGPSWD raises no event, and an empty list alone would not show
    // whether the line had still taken effect. The port and the password are therefore checked in
    // the session itself, after all the cases have run.
    EXPECT_EQ(ZorSockLink::instance().connection.chosenTCP().port, server.tcpPort());
    EXPECT_EQ(ZorSockLink::instance().session.password, "pw123");
}

TEST_F(ReceivedLinesTest, PushedColoursAndProperties) {
    // The fourteen values reach the call-back in the order of the line.
    frm().DoTheDataIn("GENCOLOR|Y|1|2|3|4|5|6|7|Caption|True|Arial|False|10|False|||", from(LineSource::ServerTCP));
    EXPECT_EQ(events.events, QStringList{"RcvdGenColor(Y,1,2,3,4,5,6,7,Caption,True,Arial,False,10,False)"});
    // The colour event is still in the recorder and would spoil the count of one below.
    events.events.clear();
    // Empty switches count as False; field 10 is text and stays empty; positions 13 on are passed on.
    frm().DoTheDataIn("GENPROPS|2|True|FALSE|1|0||true|0||||x13|x14|||", from(LineSource::ServerTCP));
    // ASSERT rather than EXPECT, because the next check reads events[0] and must not run on an
    // empty list.
    ASSERT_EQ(events.events.size(), 1);
    // Positions count the word GENPROPS as 1 here. FALSE, 0 and an empty switch all come out as
    // False, 1 and true as True. The array at the end keeps the places of the line: twelve empty
    // entries stand before x13, which so has index 12. Only the start is compared, which leaves
    // the length of the array's empty tail open.
    EXPECT_TRUE(events.events[0].startsWith("RcvdGenProps(2,True,False,True,False,False,True,False,,False,False,[" +
                                            QString(12, ',') + "x13,x14,"))
        << events.events[0].toStdString();
}

TEST_F(ReceivedLinesTest, ContactWordsAreDroppedWhileLoggedOff) {
    link.setMyStatus(OFFLINE);
    // Anything the change of status itself may have raised is thrown away, so that the check at
    // the end speaks for the four lines alone.
    events.events.clear();
    // The lines come from the address on record for the contact in row 1, so a strange source is
    // not what silences them; the status set above is.
    for (const char* line : {"BUDDYMSG|hi|b@x.org|||||||||Bob|||", "CONTACTS|1|1|c|F|L|N|b|Bf|Bl|||",
                             "DMNDSTATE|a@example.org|AVAIL|127.0.0.9|1|2|Dev|2.1||||", "STATE|a@example.org|AVAIL|ip|1|2|||"})
        frm().DoTheDataIn(line, {LineSource::PeerUDP, "127.0.0.9", 5000});
    EXPECT_TRUE(events.events.isEmpty()) << events.events.join("\n").toStdString();
}

TEST_F(ReceivedLinesTest, LookUpRowsAreCollectedUntilTheLast) {
    // Positions 3 and 4 are the row's number and the number of rows. This is row 1 of 2, so it is
    // kept and no call-back is raised yet.
    frm().DoTheDataIn("LOOKUP|OK|x|1|2|a1|b1|c1|d1|e1|f1|g1|h1|i1|||", from(LineSource::ServerTCP));
    EXPECT_TRUE(events.events.isEmpty());
    frm().DoTheDataIn("LOOKUP|OK|x|2|2|a2|b2|c2|d2|e2|f2|g2|h2|i2|||", from(LineSource::ServerTCP));
    // Row 2 of 2 completes the set: one call-back brings both rows in order, with the count 2. The
    // first argument is False here and True for the NOMATCH answer in the table of cases.
    EXPECT_EQ(events.events,
              QStringList{"RcvdLookUpResults(False,2,[[a1,b1,c1,d1,e1,f1,g1,h1,i1],[a2,b2,c2,d2,e2,f2,g2,h2,i2]])"});
}

TEST_F(ReceivedLinesTest, StateLinesMoveAContactOnlyOnItsOwnWord) {
    auto& t = ZorSockLink::instance().session.contacts;
    // A known value in column 8 is needed to see that the first line leaves it alone; column 5 was
    // filled by the fixture.
    t.setCell(1, 8, "4000");
    // From another address, claiming a third one: the status is taken, the address is not.
    frm().DoTheDataIn("STATE|a@example.org|AWAY|10.6.6.6|6666|6667|Dev|2.1|App|||", {LineSource::PeerUDP, "127.0.0.50", 9});
    EXPECT_EQ(t.cell(1, 5), "127.0.0.9");
    // The 6666 of the line is refused together with its address, so a sender elsewhere cannot
    // redirect what is later sent to the contact's port.
    EXPECT_EQ(t.cell(1, 8), "4000");
    // Unlike the address, the status in column 10 follows the line whatever address it came from.
    EXPECT_EQ(t.cell(1, 10), "AWAY");
    // From the address on record: the contact's new ports are taken.
    frm().DoTheDataIn("STATE|a@example.org|AVAIL|127.0.0.9|5001|5002|Dev|2.1|App|||", {LineSource::PeerUDP, "127.0.0.9", 9});
    // The ports are those the line names, 5001 and 5002, and not the 9 given with the source.
    EXPECT_EQ(t.cell(1, 8), "5001");
    EXPECT_EQ(t.cell(1, 9), "5002");
    EXPECT_TRUE(events.events.contains("SendOutcome(APP_NAME,5001,App,a@example.org)"));
    // The old status in this event is AWAY, which shows that the first line's status had really
    // been stored.
    EXPECT_TRUE(events.events.contains("BuddyStatusChanged(a@example.org,AWAY,AVAIL,ZOR)"));
}

TEST_F(ReceivedLinesTest, APeerConnectionIsTiedToAContactOnlyFromItsAddress) {
    auto& t = ZorSockLink::instance().session.contacts;
    // The last number of the source is the connection's element, here 4. The sender's address is
    // not the one on record, so column 20 has to stay empty although the line names the contact.
    frm().DoTheDataIn("BUDDYMSG|hi|a@example.org|||||||||A|||", {LineSource::PeerTCP, "127.0.0.50", 9, 4});
    EXPECT_EQ(t.cell(1, 20), "");
    // Same line, but from the address on record: element 5 is now written to column 20 as the
    // contact's connection.
    frm().DoTheDataIn("BUDDYMSG|hi|a@example.org|||||||||A|||", {LineSource::PeerTCP, "127.0.0.9", 9, 5});
    EXPECT_EQ(t.cell(1, 20), "5");
    EXPECT_EQ(events.eventsNamed("RcvdMessageFromBuddy").size(), 2);   // both delivered
}

TEST_F(ReceivedLinesTest, PingIsAnsweredWhereItReallyCameFrom) {
    // A real datagram is sent here, since the reply has to go to the source the socket reports and
    // not to one made up by the test.
    zortest::FakePeer peer;
    // The line names another address; the answer goes to the datagram's source.
    peer.sendUDP("PINGBUDDY|10.7.7.7|7777|||\n", "127.0.0.1", frm().UDPPort2.LocalPort());
    ASSERT_TRUE(peer.waitForLine("PONGBUDDY"));
    // The answer carries the session's own UDP port, not the 7777 named in the ping. Comparing the
    // whole list also rules out a second answer.
    EXPECT_EQ(peer.linesOf("PONGBUDDY"),
              QStringList{"PONGBUDDY|127.0.0.2|" + QString::number(ZorSockLink::instance().session.myUDPPort) + "|||"});
}

TEST_F(ReceivedLinesTest, ChatInvitationWhileAwayIsAnsweredOnlyOnItsOwnConnection) {
    // Set before the invitation arrives, because it is this status that turns the invitation into
    // an automatic answer instead of a call-back.
    link.setMyStatus(AWAY);
    zortest::FakePeer peer;
    // The invitation must come in over a connection of its own, as the answer is written back on
    // that same connection.
    ASSERT_TRUE(peer.connectTo("127.0.0.1", ZorSockLink::instance().session.listenerPort));
    events.events.clear();
    peer.write("CHATINVITE|c@x.org|Cn|4001|10.0.0.3|||\n");
    ASSERT_TRUE(peer.waitForReply());
    EXPECT_EQ(peer.outgoingReplies(), QStringList{"CHATMSG|Me|I am AWAY from my PC||||"});
    EXPECT_TRUE(events.eventsNamed("RcvdChatInvite").isEmpty());
    // Through the server there is no connection to answer on: nothing is sent anywhere.
    frm().DoTheDataIn("CHATINVITE|c@x.org|Cn|4001|10.0.0.3|||", from(LineSource::ServerTCP));
    // A reply that must not come cannot be waited for, so a stray one gets 50 ms to arrive before
    // the count is checked; the one counted is the answer from above.
    platform::Pause(50);
    EXPECT_EQ(peer.outgoingReplies().size(), 1);
}

TEST_F(ReceivedLinesTest, AMessageSplitAnywhereOnTheListenerArrivesOnceAndWhole) {
    const QByteArray line = "BUDDYMSG|whole message|a@example.org|||||||||A|||\n";
    // The cut runs from 1 to size - 1, so neither part is empty. The line has 50 bytes with its
    // newline, which gives 49 rounds and 49 messages; the history check at the end therefore
    // expects 49, below its limit of 100.
    for (int cut = 1; cut < line.size(); ++cut) {
        // A new connection for each cut keeps bytes left over from one round out of the next.
        zortest::FakePeer peer;
        ASSERT_TRUE(peer.connectTo("127.0.0.1", ZorSockLink::instance().session.listenerPort));
        events.events.clear();
        peer.write(line.left(cut));
        // Gives the engine time to read the first part by itself; written back to back, the two
        // parts could arrive as one and nothing would be split.
        platform::Pause(5);
        peer.write(line.mid(cut));
        ASSERT_TRUE(platform::DoEventsUntil([&] { return !events.eventsNamed("RcvdMessageFromBuddy").isEmpty(); }, 3000))
            << "cut at " << cut;
        // The wait above ends with the first event. This short pause lets a second delivery of the
        // same message show up before the list is compared.
        platform::Pause(5);
        EXPECT_EQ(events.eventsNamed("RcvdMessageFromBuddy"),
                  QStringList{"RcvdMessageFromBuddy(a@example.org,,,,,whole message,,A)"})
            << "cut at " << cut;
    }
    // Each message left its record, newest first, and the history holds at most a hundred.
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Msgs", "MsgCount"), QString::number(std::min<int>(line.size() - 1, 100)));
}
