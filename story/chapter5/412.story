@1 cinema_lobby
[loading]
[wait 0.5] [music off]
[tap]
[music 17 fade] [fade]
@2 | kano date smile point tote left | wide pan-right
彼女が選んだのは、『探偵のうしろ』。\nポスターの大きな目玉と、目が合った。\nよりによって、探偵ものである。
@3 | kano date walk neutral tote left | ore think right | wide
列に並ぶあいだ、彼女はかばんを\n右、左、右と、三回持ちかえた。指が痛むのだ。
@4 | ore smile wave
ore: それ、俺が持つよ。貸してみな。 [music off fade]
@5 | kano date shock clasp tote | close tilt | focus
kano: さわらないで！
@6 | ore surprised | close
ore: ……ごめん。\n重そうだったから、つい。
@7 | kano date surprised clasp tote left | ore worried right | medium
声は、ロビーの端まで届いた。\nいちばん驚いた顔をしていたのは、\nかばんを抱きしめた本人だった。
@8 | kano date sad clasp tote | close
kano: ううん、わたしこそ、ごめん。\nこれは……自分で持たなきゃいけないの。\n重いのも、わたしのせいだから。
@9 | pan-left
[music 17 fade] [fade]
@10 | kano date wry left | ore neutral right
kano: ね、ポップコーン、半分こしよう。\nそれと、席なんだけど、\nわたしが通路側でもいい？
@11 | ore doubt scratch
ore: いいけど、どういう風の吹きまわしだ。\nいつも、まん中のまん中なのに。
@12 | kano date evasive point | close
kano: こわい場面で、逃げやすいから。\nほら、開場だって。
@13 | clerk neutral hold stub
入り口で、係員が券をもぎった。\n赤いエプロン。低いおだんご。無の表情。\nさっきオムライスを運んできた人だ。
@14 | clerk neutral left | sleeve_ketchup left | ore doubt point right flip
五階にもいましたよね、と聞くと、\n「よく似ていると言われます」と返された。\n袖に、ケチャップがついていた。
@15 | kano date neutral chin left | ore sigh right
[カノジョ]は「そう？」と首をかしげる。\n俺はどうも、気づかなくていいことにだけ、\nよく気がつく。
[fade]
@16 cinema lit audience | kano date neutral left | ore neutral right | cinema_seats
席に着いても、かばんはひざの上だった。\nひじかけは、ひとつ。\nゆずりあって、どちらも使わなかった。
@17 cinema lit screen
[music off fade] [fade]
@18 cinema film screen
[tap]
-> 413
