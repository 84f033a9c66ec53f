!cleared-road

@1 park night
[wait 0.5] [music 4 fade]
@2 | kano date away left | ore away right | medium
あおば公園の、いつものコースを歩いた。\n絆創膏にさわらないように手をつなぐと、\n小指しか残らなかった。
@3 | kano date smile | close
kano: けんか、しちゃったね。\n記念すべき、一回目だ。
@4 | kano date smile left | ore wry right
ore: 思ったより、体力を使うんだな。\nみんな、よく毎週やってるよ。
@5 | pan-right
ベンチも、すべり台も、\n洗いたてみたいに見えた。\n泣いたあとの目は、性能がいい。
@6 | ore smile point
ore: 仕事、きつかったら言えよ。\n偉い人には、俺からがつんと……\n手紙を書くから。
@7 | kano date laugh cover
kano: だいじょうぶ。無口だけど、いい人だよ。\n手がね、すごく大きくて、きれいなの。
@8 | kano date tender | close pan-up
kano: 失敗しても、怒らないの。\n黙って、うしろから手をそえてくれて。
@9 | kano date shy left | ore laugh right
ore: へえ、理想の上司じゃないか。\n職場に恵まれたなあ。
@10 sky night
一か月。たったの三十日だ。\n歯ブラシだって、もう少し長く使う。
@11 park night | ore closed hip
聞くべきことを聞き、待つべきときに待つ。\n大人だ。こんなに大人だったことは、\n成人式の日にもなかった。
@12 | ore think chin | close
そういえば、誰と会うのかは聞いたが、\nそれが灰色の髪かどうかは、聞いていない。
@13 sparkle | ore smile
だが、七十歳なら灰色で当然だ。\n背が高く見えたのは、\nたまたま腰の調子がよかったのだろう。
@14 park night | pinkies date
小指をつないだまま、駅へ戻る。\n彼女のかばんの中で、\n鈴が、機嫌よく鳴っていた。
@15 sky night | pan-up
[fade]
-> 440
