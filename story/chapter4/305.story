@1 club_room dusk | shut_diary wedged
[wait 0.5] [music 11]
[tap]
@2 | shut_diary reaching
床に頬をつけて、腕を肩まで差しこむ。\n人の道をはずれるときの姿勢は、\n思っていたより、ずっと低い。
@3 | ore doubt | face
ミント色には、あと少し届かない。\nかわりに指先が、手前の何かに触れた。\nかたくて、とがっていて、軽い。
@4 | paper_ball
[tap]
@5 | ore doubt | close
ore: ……ごみ？\nにしては、紙が厚いな。
@6 | paper_ball | focus
しわの谷間に、青空がのぞいている。\n写真だ。 [effect SE_GIWAKU2]
@7 | ore worried | close
しわは、何重にもついていた。\n丸めては、のばし、また丸めた跡。\n捨てようとして、捨てられなかったのだ。
@8 | paper_ball scale=1.3 | tilt
[effect SE_KUSHA] [music off fade]
@9 | ore surprised | face
[tap]
[tap]
@10 white | ore sad | face
ore: …………ああ。
@11 club_room dusk | ore sad | dim
日曜から、いろいろ想像してきた。\n最悪のやつも、ひととおり済ませてある。
@12 | ore closed | close | dim
だからだいじょうぶだ。\nもう一度、ちゃんと見よう。\nそう思うのに、親指が震えて、\nなかなか平らにならない。
@13 | ore worried | face | dim
[fade]
@14 still10
夏の川。\n光る水。\n灰色の髪の男。そのとなりに、[カノジョ]。\n隅の日付は、八月。 [music 16]
@15 sky day | item_photo | flashback
八月は、実家に帰ると言っていた。\nおみやげに、せんべいをもらった。\n俺はそれを、おいしく食べた。
@16 | kano laugh | face | flashback
手も、肩も、触れてはいない。ただ、\n奥歯が見えるほど笑っている。\nこんな顔、俺は見たことがない。
@17 club_room dusk | ore sad back
[music 11 fade] [fade]
@18 | dim | photo_back scale=1.3
裏に、たたんだ薄い紙が貼りついている。\nはがすと破れそうで、やめた。\nもう、じゅうぶん破れている。俺が。
@19 | pocket_photo
[{item}]を手に入れました [get ITEM_PHOTO]
-> 322
