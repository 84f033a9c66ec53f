@1 izakaya night | kano shock | close tilt | shock
[wait 0.5] [music 10]
[tap]
@2 | kano evasive scratch
kano: 路地……。ああ、うん、路地ね。\nちょっとだけ、通ったかも。
@3 | kano evasive clasp | close
kano: 男の人に、道を聞かれたの。\n知らない人。背が高くて、声が遠くて、\nだから、かがんでもらって。ほんとだよ？
@4 | ore doubt | close
ore: 男がいたなんて、まだ言ってないけどな。\n……それで、この店には何しに？
@5 | kano wry shrug
kano: おなかがすいたから、ごはん。\nわたしだって、\nひとりで焼き鳥くらい食べるんだよ。
@6 | kano dark | close
kano: 誰とも、約束なんてしてないよ。\nご質問は、以上でよろしいですか？
@7 | kano dark | face | focus
[timed 2]
* 「おまたせ」は\n誰に言ったの [hit] -> 19
* 焼き鳥は\n何を頼むの -> 18
timeout -> 37
