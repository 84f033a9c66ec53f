@1 cafeteria day
[wait 0.5] [music 1]
@2 | ritsu neutral | udon_table
昼の学食。[カノジョ]の親友のリツは、\n素うどんを一本ずつ食べていた。\n俺が座るより先に、口をひらく。
@3 | ritsu closed | close
リツ: 土曜なら、私といたよ。\n月曜も私。火曜も私。
@4 | ore doubt | close
まだ、何も聞いていない。\nトレーも置いていない。
@6 | ritsu neutral point left | ore wry right | udon_table left
リツ: ほかの日も、必要なら言って。\n来月の中旬まで空いてる。
@7 | ore serious | close
ore: ……じゃあ、その土曜。\nふたりで、どこに行ってたんだ。
@8 | noodle_slip
箸が止まった。\nうどんが一本、どんぶりに帰っていく。
@10 | ritsu neutral | face
リツ: どこがいい？
@11 | ore shock | tilt | shock
アリバイが、注文制だった。\nつまり、\n前もってこしらえておく必要がある、\nということだ。
@12 | ritsu cold phone | close
リツ: いまの、あの子に報告するから。\n……私に聞く元気があるなら、\n本人に聞きなよ。待ってるのに。
@13 gloom | ore sad
[gauge kano]
@14 cafeteria day | ritsu away back
[fade]
-> 204
