# Monday. Her claim: alone all through the dusk. The screenshot refutes it.

@1 back_street night | kano cold crossed left date | ore serious fists right | tilt
[wait 0.5] [music 13]
この一週間、どの角をどう曲がったか、\nもう自分でもよくわからない。踏みこんで、\n言いくるめられた日も、あった気がする。
@2 back_street night | ore serious point | close
ore: 月曜の夕方。\nこの路地で、君を見た。\nとなりに、背の高い影があった。
[fade]
@3 back_street dusk | kano smile casual left | otoko shadow bend right x=-30 | flashback
夕焼けの裏通り。\n影は腰をかがめて、\n[カノジョ]の耳もとに何か言っていた。
[fade]
@4 back_street night | kano smile chin date
kano: 夕方は、影がのびるからね。\nわたしは図書館。誰とも会わないで、\nずっとひとりだった。ほんとだよ？
ore: 誰とも会わずに、ひとり。\n……まちがいないんだな。
@5 back_street night | ore serious | close | focus
ore: だったら、おかしいんだ。\nあの夕方、誰かといっしょだったと、\n君は自分の言葉で書いてる。
ore: 俺がそれを、\nちゃんと取っておいたのなら――
@6 back_street night | dim | pocket | focus
[evidence 0]
-> 602 610 615
